"""The hot-dog truck's clients, dressed for the beach: the eight regular looks and the four special clients
(content/art/r2/walker), drawn by the walker generator in colours of their own."""
from walkers import walker

LOOKS = [
    ("Regular", "#f2c94c", "#fff3c6", "round", "sunglasses", None, {"mouthk": "grin"}),
    ("Regular1", "#6fcdb8", "#d6f5ec", "pointy", "cap", "#e8574a", {}),
    ("Regular2", "#ef8fb3", "#ffdbe7", "bunny", "flower", "#ffd23f", {}),
    ("Regular3", "#5fa8e8", "#d2eaff", "tuft", "bow", "#ffb347", {"mouthk": "o"}),
    ("Regular4", "#e8954a", "#ffd9a8", "droopy", "sunglasses", None, {}),
    ("Regular5", "#9b72cf", "#e6d8f7", "antenna", "beret", "#3aa6c9", {}),
    ("Regular6", "#86c95e", "#e2f5cf", "round", "cap", "#3f6fc4", {"mouthk": "flat"}),
    ("Regular7", "#d98f6a", "#f9dcc8", "pointy", "leaf", None, {"mouthk": "grin"}),
    ("Happy", "#ff7aa8", "#ffe0ec", "round", "party", None, {"eye": "happy", "mouthk": "grin", "extra": "sparkles"}),
    ("Tumblo", "#c9a27a", "#f4e6d4", "round", "toque", None, {"chubby": True, "extra": "cake"}),
    ("AnyDish", "#ffb347", "#ffe8bd", "tuft", "sunglasses", None, {"eye": "relaxed", "extra": "thought"}),
    ("Forgetful", "#8fa8c8", "#e0e8f2", "none", "nightcap", "#e8574a", {"eye": "sleepy", "mouthk": "o", "extra": "notepad"}),
]

def run(folder="r2/walker", looks=LOOKS):
    for name, body, belly, ear, hk, hc, kw in looks:
        for w in (False, True):
            walker(name, body, belly, ear, hk, hc, walk=w, folder=folder, **kw)

if __name__ == "__main__":
    run()
