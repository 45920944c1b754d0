#!/usr/bin/python3
"""Draws the scenes render_bench wrote with pygame, as a pygame game would (turned pictures made once with
rotozoom and kept), times full frames the same way (median of 9 rounds), and prints both sides and the ratio.

Usage: render_peer.py SCENE_DIR [RENDER_BENCH_JSON]
"""
import json
import math
import os
import statistics
import sys
import time

os.environ.setdefault("SDL_VIDEODRIVER", "dummy")
os.environ["PYGAME_HIDE_SUPPORT_PROMPT"] = "1"
import pygame  # noqa: E402

ROUNDS = 9
ROUND_SECONDS = 0.1


class Scene:
    def __init__(self, path, pictures):
        self.items = []
        self.turned = {}
        with open(path) as lines:
            for line in lines:
                word = line.split()
                if word[0] == "stage":
                    self.size = (int(word[1]), int(word[2]))
                    self.color = pygame.Color("#" + word[3].rjust(6, "0"))
                elif word[0] == "picture":
                    if word[1] not in pictures:
                        pictures[word[1]] = pygame.image.load(word[1]).convert_alpha()
                    self.items.append(self.picture(pictures[word[1]], word[1], *map(float, word[2:9])))
                elif word[0] == "fill":
                    self.items.append(self.fill(word[1], *map(float, word[2:13])))

    def picture(self, surface, name, a, b, c, d, tx, ty, alpha):
        if (a, b, c, d) == (1, 0, 0, 1):
            drawn, where = surface, (round(tx), round(ty))
        else:
            degrees = math.degrees(math.atan2(b, a))
            scale = math.hypot(a, b)
            key = (name, round(degrees, 2), round(scale, 3))
            if key not in self.turned:
                self.turned[key] = pygame.transform.rotozoom(surface, -degrees, scale)
            drawn = self.turned[key]
            w, h = surface.get_size()
            cx, cy = a * w / 2 + c * h / 2 + tx, b * w / 2 + d * h / 2 + ty
            where = (round(cx - drawn.get_width() / 2), round(cy - drawn.get_height() / 2))
        return drawn, where, round(alpha * 255)

    def fill(self, rgb, alpha, a, b, c, d, tx, ty, x, y, w, h):
        surface = pygame.Surface((max(1, round(w * a)), max(1, round(h * d))), pygame.SRCALPHA)
        surface.fill(pygame.Color("#" + rgb.rjust(6, "0")))
        return surface, (round(tx + x * a), round(ty + y * d)), round(alpha * 255)

    def draw(self, target):
        target.fill(self.color)
        for surface, where, alpha in self.items:
            surface.set_alpha(alpha if alpha < 255 else None)
            target.blit(surface, where)


def frame_ms(scene):
    target = pygame.Surface(scene.size).convert()
    scene.draw(target)  # turned pictures made once, as a game does
    rounds = []
    for _ in range(ROUNDS):
        frames, start = 0, time.perf_counter()
        while frames < 3 or time.perf_counter() - start < ROUND_SECONDS:
            scene.draw(target)
            frames += 1
        rounds.append((time.perf_counter() - start) * 1000 / frames)
    return statistics.median(rounds), min(rounds), max(rounds)


def our_medians(path):
    if not path or not os.path.exists(path):
        return {}
    with open(path) as file:
        runs = json.load(file)["benchmarks"]
    factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    return {run["run_name"]: run["real_time"] * factor[run["time_unit"]]
            for run in runs if run.get("aggregate_name") == "median"}


def main():
    scene_dir = sys.argv[1]
    ours = our_medians(sys.argv[2] if len(sys.argv) > 2 else None)
    pygame.display.init()
    pygame.display.set_mode((1, 1))
    pictures = {}
    cases = [("full redraw, busiest board", "busiest", "BM_BusiestBoardFullRedraw"),
             ("one-piece drag frame vs pygame's full frame", "busiest", "BM_BusiestBoardDragFrame")]
    for turned in (0, 6, 12, 36, 100):
        cases.append((f"{turned} turned pieces, full redraw", f"turned-{turned}",
                      f"BM_TurnedPiecesFullRedraw/{turned}"))
    timed = {}
    print(f"{'case':46} {'ours ms':>9} {'pygame ms (min..max)':>24} {'pygame/ours':>12}")
    for label, scene_name, ours_name in cases:
        path = os.path.join(scene_dir, scene_name + ".scene")
        if not os.path.exists(path):
            continue
        if scene_name not in timed:
            timed[scene_name] = frame_ms(Scene(path, pictures))
        median, low, high = timed[scene_name]
        mine = ours.get(ours_name + "/repeats:9")
        mine_text = f"{mine:9.3f}" if mine else f"{'-':>9}"
        ratio = f"{median / mine:11.1f}x" if mine else f"{'-':>12}"
        print(f"{label:46} {mine_text} {median:9.3f} ({low:.3f}..{high:.3f}) {ratio}")


if __name__ == "__main__":
    main()
