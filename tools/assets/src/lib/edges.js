'use strict';
// Opaque pixels (alpha 128 or more) in a picture's outermost rows and columns: a picture drawn whole keeps a
// margin there, unless it is meant to span its frame.
function edgePixels({ width, height, rgba }) {
  let count = 0;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const onEdge = x === 0 || y === 0 || x === width - 1 || y === height - 1;
      if (onEdge && rgba[(y * width + x) * 4 + 3] >= 128) count++;
    }
  }
  return count;
}

module.exports = { edgePixels };
