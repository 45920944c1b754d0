'use strict';
// Runs async jobs a few at a time, one per processor, and fails on the first error.
const os = require('os');

async function runAll(jobs, width = os.cpus().length) {
  let next = 0;
  const worker = async () => {
    while (next < jobs.length) await jobs[next++]();
  };
  await Promise.all(Array.from({ length: Math.min(width, jobs.length) }, worker));
}

module.exports = { runAll };
