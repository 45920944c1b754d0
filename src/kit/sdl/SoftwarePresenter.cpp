#include "kit/sdl/SoftwarePresenter.h"

#include <vector>

#include "kit/sdl/StageScaler.h"
#include "kit/sdl/WindowMargins.h"

namespace kit::sdl {

SoftwarePresenter::SoftwarePresenter(SDL_Window* window) : window_(window) {
  canvas_.open(1, 1);
}

bool SoftwarePresenter::drawFrame(Stage& stage, bool force) {
  SDL_Surface* output = SDL_GetWindowSurface(window_);
  if (!output) return false;
  // A window of the stage's own size shows it one-to-one: the stage is drawn straight into the window's
  // pixels, with nothing to copy.
  if (output->w == stage.stageWidth() && output->h == stage.stageHeight())
    return drawOnWindowSurface(*output, stage, force);
  // A stage of a new size may leave margins where the old stage showed: the window is drawn whole.
  const bool newStage = stage.stageWidth() != stageWidth_ || stage.stageHeight() != stageHeight_;
  if (newStage) {
    // Without an alpha channel pictures blend faster onto the stage, having no alpha to keep, and in the
    // window's usual layout copying the stage is a plain copy.
    canvas_.open(stage.stageWidth(), stage.stageHeight(), SDL_PIXELFORMAT_RGB888);
    stageWidth_ = stage.stageWidth();
    stageHeight_ = stage.stageHeight();
  }
  SDL_Surface& stageSurface = canvas_.surface();
  const bool whole = force || newStage || output->w != drawnWidth_ || output->h != drawnHeight_;
  if (!canvas_.scene().drawIfChanged(stage, stage.stageWidth(), stage.stageHeight(), whole)) return false;
  SDL_RenderFlush(canvas_.renderer());
  drawnWidth_ = output->w;
  drawnHeight_ = output->h;

  const StageFit fit = StageFit::of(stage.stageWidth(), stage.stageHeight(), output->w, output->h);
  std::vector<SDL_Rect> shownAreas;
  if (whole) {
    shownAreas = margins(output->w, output->h, fit);
    const Uint32 dark = SDL_MapRGB(output->format, (kMarginColor >> 16) & 0xFF, (kMarginColor >> 8) & 0xFF,
                                   kMarginColor & 0xFF);
    for (const SDL_Rect& margin : shownAreas) SDL_FillRect(output, &margin, dark);
  }
  for (const SDL_Rect& area : canvas_.scene().damage()) {
    SDL_Rect shown = StageScaler::outputArea(fit, area);
    if (fit.scale == 1) {
      SDL_Rect from = area;
      shown = {fit.x + area.x, fit.y + area.y, area.w, area.h};
      SDL_BlitSurface(&stageSurface, &from, output, &shown);
    } else {
      StageScaler::draw(stageSurface, *output, fit, shown);
    }
    shownAreas.push_back(shown);
  }
  if (whole)
    SDL_UpdateWindowSurface(window_);
  else
    SDL_UpdateWindowSurfaceRects(window_, shownAreas.data(), int(shownAreas.size()));
  return true;
}

bool SoftwarePresenter::drawOnWindowSurface(SDL_Surface& output, Stage& stage, bool force) {
  if (&canvas_.surface() != &output) {
    // A new scene draws whole; a window of another size later needs a stage surface of its own again.
    canvas_.openOn(output);
    stageWidth_ = stageHeight_ = -1;
  }
  if (!canvas_.scene().drawIfChanged(stage, output.w, output.h, force)) return false;
  SDL_RenderFlush(canvas_.renderer());
  drawnWidth_ = output.w;
  drawnHeight_ = output.h;
  const std::vector<SDL_Rect>& damage = canvas_.scene().damage();
  SDL_UpdateWindowSurfaceRects(window_, damage.data(), int(damage.size()));
  return true;
}

}  // namespace kit::sdl
