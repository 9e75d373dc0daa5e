"""The ice-cream truck's clients, out for a walk in the park: the eight regular looks and the four special
clients (content/art/r3/walker), drawn by the walker generator in colours of their own."""
from r2_walkers import run

LOOKS = [
    ("Regular", "#c27be0", "#f0dcfa", "bunny", "beret", "#ff7aa8", {}),
    ("Regular1", "#ffd23f", "#fff6c8", "round", "flower", "#5fa8e8", {"mouthk": "grin"}),
    ("Regular2", "#6fcdb8", "#d6f5ec", "pointy", "tophat", "#d95c8c", {"mouthk": "flat"}),
    ("Regular3", "#ff9a76", "#ffe0d2", "droopy", "bow", "#6cc04a", {}),
    ("Regular4", "#8fa8c8", "#e0e8f2", "antenna", "beanie", "#ffd23f", {"mouthk": "o"}),
    ("Regular5", "#a8d86a", "#ecf7dc", "tuft", "cap", "#c27be0", {}),
    ("Regular6", "#7fcdf2", "#dff4ff", "bunny", "leaf", None, {"mouthk": "grin"}),
    ("Regular7", "#e46a5a", "#ffd6cc", "round", "acorn", None, {}),
    ("Happy", "#ffa64d", "#ffe3c2", "round", "party", None, {"eye": "happy", "mouthk": "grin", "extra": "sparkles"}),
    ("Tumblo", "#e8b36a", "#fbe9cc", "round", "toque", None, {"chubby": True, "extra": "cake"}),
    ("AnyDish", "#ff9fc2", "#ffe0ec", "tuft", "sunglasses", None, {"eye": "relaxed", "extra": "thought"}),
    ("Forgetful", "#9b72cf", "#e6d8f7", "none", "nightcap", "#6fcdb8", {"eye": "sleepy", "mouthk": "o", "extra": "notepad"}),
]

if __name__ == "__main__":
    run("r3/walker", LOOKS)
