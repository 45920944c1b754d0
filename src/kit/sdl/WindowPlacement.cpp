/*
 * Places a window so that it, frame included, sits centred in the display's usable area at the
 * stage's aspect. On X11, placeBeforeShowing asks the window manager for the frame's sides through
 * the extended window manager hints and then moves the X window directly. fitFramedWindow uses the
 * borders SDL reports and moves the window only when it pokes out of the usable area. Both
 * functions take their size and position from framedPlace.
 */
#include "kit/sdl/WindowPlacement.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "kit/sdl/StageFit.h"

namespace kit::sdl {

namespace {

// The longest time spent polling for the frame's sides after asking for them.
constexpr Uint32 kFrameWaitMs = 500;

std::optional<ScreenArea> usableArea(SDL_Window* window) {
  SDL_Rect usable;
  // A negative display index, which SDL returns on error, falls back to display 0.
  if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable) != 0) return {};
  return ScreenArea{usable.x, usable.y, usable.w, usable.h};
}

// The first `count` longs of a window's property of type `type`; empty when it has none.
std::vector<long> longsOf(Display* display, Window window, Atom property, Atom type, long count) {
  Atom actualType = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<long> values;
  // Values are kept only when the property has the asked type and 32-bit format; Xlib hands 32-bit
  // items back as longs, so they are read as longs.
  if (XGetWindowProperty(display, window, property, 0, count, False, type, &actualType, &format, &items,
                         &after, &data) == Success &&
      actualType == type && format == 32)
    values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + items);
  // The buffer is freed whenever Xlib set it, whether or not the values were kept.
  if (data) XFree(data);
  return values;
}

bool windowManagerAnswersFrameRequests(Display* display, Atom request) {
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
  if (supported == None) return false;
  // Up to 4096 atoms are read from the root window's supported list.
  const auto atoms = longsOf(display, DefaultRootWindow(display), supported, XA_ATOM, 4096);
  return std::find(atoms.begin(), atoms.end(), long(request)) != atoms.end();
}

std::optional<WindowFrame> askTheFrame(Display* display, Window window) {
  const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", True);
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", True);
  // The atoms are looked up without being created, so None means no client has interned them and
  // the request cannot be answered.
  if (request == None || extents == None || !windowManagerAnswersFrameRequests(display, request)) return {};
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = request;
  event.xclient.format = 32;
  // The request goes to the root window with the redirect and notify masks, where the window
  // manager takes client messages.
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &event);
  XFlush(display);
  // The answer is a property of the window; SDL reads the window's events, so it is looked at, not waited on.
  const Uint32 start = SDL_GetTicks();
  do {
    const auto sides = longsOf(display, window, extents, XA_CARDINAL, 4);
    // _NET_FRAME_EXTENTS holds left, right, top and bottom, which are reordered here into
    // WindowFrame's top, left, bottom and right.
    if (sides.size() == 4) return WindowFrame{int(sides[2]), int(sides[0]), int(sides[3]), int(sides[1])};
    // Sleeps 1 ms between reads until the property appears or kFrameWaitMs has passed.
    SDL_Delay(1);
  } while (SDL_GetTicks() - start < kFrameWaitMs);
  return {};
}

}  // namespace

bool placeBeforeShowing(SDL_Window* window, int stageWidth, int stageHeight) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // Only an X11 window is placed; any other subsystem returns false.
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  const Window xWindow = info.info.x11.window;
  const auto frame = askTheFrame(display, xWindow);
  const auto usable = usableArea(window);
  // Without both the frame and the usable area nothing is moved, and false is returned.
  if (!frame || !usable) return false;
  const ScreenArea client = framedPlace(stageWidth, stageHeight, *usable, *frame);
  // Straight to X: SDL would wait for each change to show, some 10 ms apiece. The window manager places the
  // frame's corner where the window is asked to go.
  XMoveResizeWindow(display, xWindow, client.x - frame->left, client.y - frame->top, unsigned(client.width),
                    unsigned(client.height));
  // Flushed so that the move reaches the X server before the window is shown.
  XFlush(display);
  return true;
}

bool fitFramedWindow(SDL_Window* window, int stageWidth, int stageHeight) {
  WindowFrame frame;
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
    return false;
  // A window with no borders reported is left alone and reported as not fitted.
  if (frame.top == 0 && frame.left == 0 && frame.bottom == 0 && frame.right == 0) return false;
  const auto usable = usableArea(window);
  // The frame was known but the usable area was not, so nothing is moved and true is returned.
  if (!usable) return true;
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &width, &height);
  // The whole frame must lie in the usable area: x and y are the client's corner, so the frame's
  // sides are added around it.
  const bool inside = x - frame.left >= usable->x && y - frame.top >= usable->y &&
                      x + width + frame.right <= usable->x + usable->width &&
                      y + height + frame.bottom <= usable->y + usable->height;
  if (inside) return true;
  const ScreenArea client = framedPlace(stageWidth, stageHeight, *usable, frame);
  // Unlike the X path, the client's own corner is passed here, matching how x and y were read
  // above.
  SDL_SetWindowSize(window, client.width, client.height);
  SDL_SetWindowPosition(window, client.x, client.y);
  return true;
}

}  // namespace kit::sdl
