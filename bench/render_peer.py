#!/usr/bin/python3
"""Times our drawing (render_bench) against pygame drawing the same scenes, the two sides alternated in rounds
within one run, and prints each side's median with its spread (min..max over the rounds), the ratios and the
goals. Also checks that both sides draw the same pixels.

pygame draws as a pygame game would: pictures loaded with convert_alpha and blended, turned pictures made once
with rotozoom and kept; one row blits plain surfaces, the other the same surfaces run-length encoded
(RLEACCEL). In a 1024x768 window it draws straight onto the display; in a 1920x1080 window it draws the
1024x768 stage and smoothscales it into the window. Its drag frame redraws only the dirty rectangle (and
smoothscales only that part in the large window).

Usage: render_peer.py RENDER_BENCH SCENE_DIR [ROUNDS]
"""
import json
import math
import os
import statistics
import subprocess
import sys
import time

os.environ.setdefault("SDL_VIDEODRIVER", "dummy")
os.environ["PYGAME_HIDE_SUPPORT_PROMPT"] = "1"
import numpy  # noqa: E402
import pygame  # noqa: E402

ROUND_SECONDS = 0.2
STAGE = (1024, 768)
LARGE = (1920, 1080)


def load(path):
    surface = pygame.image.load(path).convert_alpha()
    rle = surface.copy()
    rle.set_alpha(255, pygame.RLEACCEL)
    return {"blend": surface, "rle": rle}


class Scene:
    """One scene file: each line a picture or a filled rectangle with its matrix and alpha, back to front."""

    def __init__(self, path, pictures, turned):
        self.items = []
        with open(path) as lines:
            for line in lines:
                word = line.split()
                if word[0] == "stage":
                    self.color = pygame.Color("#" + word[3].rjust(6, "0"))
                elif word[0] == "picture":
                    if word[1] not in pictures:
                        pictures[word[1]] = load(word[1])
                    self.items.append(self.picture(pictures[word[1]], word[1], turned, *map(float, word[2:9]))
                                      + (line,))
                elif word[0] == "fill":
                    self.items.append(self.fill(word[1], *map(float, word[2:13])) + (line,))

    @staticmethod
    def picture(surfaces, name, turned, a, b, c, d, tx, ty, alpha):
        if (a, b, c, d) == (1, 0, 0, 1):
            drawn, where = surfaces, (round(tx), round(ty))
        else:
            degrees = math.degrees(math.atan2(b, a))
            scale = math.hypot(a, b)
            key = (name, round(degrees, 2), round(scale, 3))
            if key not in turned:
                made = pygame.transform.rotozoom(surfaces["blend"], -degrees, scale)
                rle = made.copy()
                rle.set_alpha(255, pygame.RLEACCEL)
                turned[key] = {"blend": made, "rle": rle}
            drawn = turned[key]
            w, h = surfaces["blend"].get_size()
            cx, cy = a * w / 2 + c * h / 2 + tx, b * w / 2 + d * h / 2 + ty
            size = drawn["blend"].get_size()
            where = (round(cx - size[0] / 2), round(cy - size[1] / 2))
        alpha = round(alpha * 255)
        if alpha < 255:
            drawn = {kind: surface.copy() for kind, surface in drawn.items()}
            for surface in drawn.values():
                surface.set_alpha(alpha)
        return drawn, pygame.Rect(where, drawn["blend"].get_size())

    @staticmethod
    def fill(rgb, alpha, a, b, c, d, tx, ty, x, y, w, h):
        surface = pygame.Surface((max(1, round(w * a)), max(1, round(h * d))), pygame.SRCALPHA)
        surface.fill(pygame.Color("#" + rgb.rjust(6, "0")))
        surface.set_alpha(round(alpha * 255))
        return {"blend": surface, "rle": surface}, pygame.Rect((round(tx + x * a), round(ty + y * d)),
                                                               surface.get_size())

    def draw(self, target, kind, area=None):
        """Draws everything, or only what meets `area` with the target clipped to it."""
        target.set_clip(area)
        target.fill(self.color, area)
        for surfaces, rect, _ in self.items:
            if area is None or rect.colliderect(area):
                target.blit(surfaces[kind], rect)
        target.set_clip(None)

    def dirty(self, other):
        """The union of the rectangles of what differs between two scenes, item by item."""
        changed = [rect for (_, rect, line), (_, other_rect, other_line) in zip(self.items, other.items)
                   if line != other_line for rect in (rect, other_rect)]
        longer = self.items if len(self.items) > len(other.items) else other.items
        changed += [rect for _, rect, _ in longer[min(len(self.items), len(other.items)):]]
        return changed[0].unionall(changed[1:]).clip(pygame.Rect((0, 0), STAGE))


class Peer:
    def __init__(self, scene_dir):
        self.dir = scene_dir
        self.pictures, self.turned = {}, {}
        pygame.display.init()
        self.display = pygame.display.set_mode(STAGE)
        self.scenes = {}

    def scene(self, name):
        if name not in self.scenes:
            self.scenes[name] = Scene(os.path.join(self.dir, name + ".scene"), self.pictures, self.turned)
        return self.scenes[name]

    def window(self, size):
        if self.display.get_size() != size:
            self.display = pygame.display.set_mode(size)
        return self.display

    # Each case draws one frame; the timer calls it over and over.
    def memory_full(self, name, kind):
        target = pygame.Surface(STAGE).convert()
        return lambda: self.scene(name).draw(target, kind)

    def window_full(self, size, kind):
        display = self.window(size)
        scene = self.scene("busiest")
        if size == STAGE:
            def frame():
                scene.draw(display, kind)
                pygame.display.flip()
            return frame
        stage, fit = pygame.Surface(STAGE).convert(), self.fit(size)

        def frame():
            scene.draw(stage, kind)
            display.fill((0x20, 0x20, 0x20))
            pygame.transform.smoothscale(stage, fit.size, display.subsurface(fit))
            pygame.display.flip()
        return frame

    def window_drag(self, size, kind):
        display = self.window(size)
        scenes = [self.scene("drag-a"), self.scene("drag-b")]
        area = scenes[0].dirty(scenes[1])
        turn = [0]
        if size == STAGE:
            for scene in scenes:
                scene.draw(display, kind)

            def frame():
                turn[0] ^= 1
                scenes[turn[0]].draw(display, kind, area)
                pygame.display.update(area)
            return frame
        stage, fit = pygame.Surface(STAGE).convert(), self.fit(size)
        # The stage pixels the scaled dirty rectangle's output pixels read, one more on each side.
        scale = fit.width / STAGE[0]
        read = area.inflate(4, 4).clip(stage.get_rect())
        shown = pygame.Rect(fit.x + round(read.x * scale), fit.y + round(read.y * scale),
                            round(read.width * scale), round(read.height * scale))
        scenes[1].draw(stage, kind)
        display.fill((0x20, 0x20, 0x20))
        pygame.transform.smoothscale(stage, fit.size, display.subsurface(fit))

        def frame():
            turn[0] ^= 1
            scenes[turn[0]].draw(stage, kind, area)
            pygame.transform.smoothscale(stage.subsurface(read), shown.size, display.subsurface(shown))
            pygame.display.update(shown)
        return frame

    @staticmethod
    def fit(size):
        scale = min(size[0] / STAGE[0], size[1] / STAGE[1])
        w, h = round(STAGE[0] * scale), round(STAGE[1] * scale)
        return pygame.Rect((size[0] - w) // 2, (size[1] - h) // 2, w, h)


def time_ms(frame):
    frame()
    frames, start = 0, time.perf_counter()
    while frames < 3 or time.perf_counter() - start < ROUND_SECONDS:
        frame()
        frames += 1
    return (time.perf_counter() - start) * 1000 / frames


def run_ours(bench, scene_dir):
    out = subprocess.run([bench, f"--scene-dir={scene_dir}", "--benchmark_min_time=0.2",
                          "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
    factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    return {run["name"]: run["real_time"] * factor[run["time_unit"]] for run in json.loads(out)["benchmarks"]}


OURS = {  # our case -> render_bench's name and the peer's case
    "memory full": ("BM_BusiestBoardFullRedraw", "memory full"),
    "memory drag": ("BM_BusiestBoardDragFrame", "1024 drag"),
    "1024 full": ("BM_WindowFullRedraw/1024/768", "1024 full"),
    "1024 drag": ("BM_WindowDragFrame/1024/768", "1024 drag"),
    "1920 full": ("BM_WindowFullRedraw/1920/1080", "1920 full"),
    "1920 drag": ("BM_WindowDragFrame/1920/1080", "1920 drag"),
}
for count in (0, 6, 12, 36, 100):
    OURS[f"turned {count}"] = (f"BM_TurnedPiecesFullRedraw/{count}", f"turned {count}")


def peer_cases(peer):
    cases = {}
    for kind in ("blend", "rle"):
        cases[f"memory full {kind}"] = lambda kind=kind: peer.memory_full("busiest", kind)
        for size in (STAGE, LARGE):
            cases[f"{size[0]} full {kind}"] = lambda size=size, kind=kind: peer.window_full(size, kind)
            cases[f"{size[0]} drag {kind}"] = lambda size=size, kind=kind: peer.window_drag(size, kind)
        for count in (0, 6, 12, 36, 100):
            cases[f"turned {count} {kind}"] = lambda count=count, kind=kind: peer.memory_full(f"turned-{count}",
                                                                                              kind)
    return cases


def agreement(ours_path, theirs):
    """The share of pixels whose channels all lie within 8 and within 48 of pygame's, and the largest
    difference."""
    ours = pygame.surfarray.array3d(pygame.image.load(ours_path)).astype(int)
    diff = numpy.abs(ours - pygame.surfarray.array3d(theirs).astype(int)).max(axis=2)
    return (diff <= 8).mean() * 100, (diff <= 48).mean() * 100, int(diff.max())


def check_pixels(peer, scene_dir):
    print("\nSame pixels? share of pixels within 8/255 and within 48/255 of pygame's, largest difference")
    for name, size, path in (("memory", STAGE, "busiest-memory.bmp"),
                             ("window 1024x768", STAGE, "busiest-window-1024x768.bmp"),
                             ("window 1920x1080", LARGE, "busiest-window-1920x1080.bmp")):
        frames = {}
        for kind in ("blend", "rle"):
            if size == STAGE:
                frames[kind] = pygame.Surface(STAGE).convert()
                peer.scene("busiest").draw(frames[kind], kind)
            else:
                peer.window_full(size, kind)()
                frames[kind] = peer.display.copy()
        same = numpy.abs(pygame.surfarray.array3d(frames["blend"]).astype(int) -
                         pygame.surfarray.array3d(frames["rle"]).astype(int)).max()
        close8, close48, worst = agreement(os.path.join(scene_dir, path), frames["blend"])
        print(f"  ours ({name}) vs pygame: {close8:6.2f}% {close48:6.2f}% max {worst:3};"
              f" pygame blend vs RLEACCEL: largest difference {same}")
    # pygame's dirty-rectangle drag frame gives what its full redraw of the same scene gives.
    for size in (STAGE, LARGE):
        frame = peer.window_drag(size, "rle")
        frame()
        frame()
        dragged = peer.display.copy()
        peer.window_full(size, "rle")()  # draws "busiest", so draw drag-a whole for the comparison
        if size == STAGE:
            peer.scene("drag-a").draw(peer.display, "rle")
        else:
            stage = pygame.Surface(STAGE).convert()
            peer.scene("drag-a").draw(stage, "rle")
            fit = peer.fit(size)
            pygame.transform.smoothscale(stage, fit.size, peer.display.subsurface(fit))
        diff = numpy.abs(pygame.surfarray.array3d(dragged).astype(int) -
                         pygame.surfarray.array3d(peer.display).astype(int)).max()
        print(f"  pygame {size[0]}x{size[1]} dirty-rectangle frame vs its full frame: largest difference {diff}")


def spread(values):
    return f"{statistics.median(values):8.3f} ({min(values):.3f}..{max(values):.3f})"


def main():
    bench, scene_dir = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 9
    os.makedirs(scene_dir, exist_ok=True)
    ours = {case: [] for case in OURS}
    theirs = {}
    peer = None
    for round_number in range(rounds):
        # Ours first in even rounds (the first writes the scenes), pygame first in odd ones.
        steps = ["ours", "peer"] if round_number % 2 == 0 else ["peer", "ours"]
        for step in steps:
            if step == "ours":
                times = run_ours(bench, scene_dir)
                for case, (name, _) in OURS.items():
                    ours[case].append(times[name])
            else:
                peer = peer or Peer(scene_dir)
                for case, make in peer_cases(peer).items():
                    theirs.setdefault(case, []).append(time_ms(make()))
        print(f"round {round_number + 1} of {rounds} done", file=sys.stderr)

    print(f"{rounds} rounds, ms per frame: median (min..max)")
    print(f"{'case':22} {'ours':>26} {'pygame blend':>26} {'pygame RLEACCEL':>26}  blend/ours  rle/ours")
    for case, (_, peer_case) in OURS.items():
        mine = statistics.median(ours[case])
        blend, rle = theirs[peer_case + " blend"], theirs[peer_case + " rle"]
        print(f"{case:22} {spread(ours[case]):>26} {spread(blend):>26} {spread(rle):>26}"
              f"  {statistics.median(blend) / mine:9.2f}x {statistics.median(rle) / mine:8.2f}x")

    def ratio(peer_case, our_case):
        return statistics.median(theirs[peer_case]) / statistics.median(ours[our_case])

    goals = [
        ("1024x768 full redraw vs pygame blending", ratio("1024 full blend", "1024 full"), 1.5),
        ("1024x768 full redraw vs pygame RLEACCEL", ratio("1024 full rle", "1024 full"), 1.0),
        ("1024x768 drag vs pygame full frame (RLEACCEL)", ratio("1024 full rle", "1024 drag"), 5.0),
        ("1024x768 drag vs pygame dirty rectangle (RLEACCEL)", ratio("1024 drag rle", "1024 drag"), 1.5),
        ("1920x1080 full vs pygame draw + smoothscale (RLEACCEL)", ratio("1920 full rle", "1920 full"), 1.5),
        ("1920x1080 drag vs pygame dirty rect + smoothscale (RLEACCEL)", ratio("1920 drag rle", "1920 drag"),
         1.5),
    ]
    print("\nGoals (pygame median / ours median)")
    for label, value, goal in goals:
        print(f"  {label:62} {value:6.2f}x  goal >= {goal}x  {'met' if value >= goal else 'NOT MET'}")
    check_pixels(peer, scene_dir)


if __name__ == "__main__":
    main()
