"""Round portraits of the characters (ui/portraits/<GlimbleEnum name>) and of the three assistants
(ui/assists/<GlimbleAssist name>: their character on the assistants' teal badge with the effect's emblem).
The characters share the walkers' bodies, faces and hats."""
from lib import *
from walkers import walker_items
from ui import hourglass, berry, plus

# name: body, belly, ears, hat, hat colour, face options, backdrop
CHARACTERS = [
    ("Pottle", "#e8954a", "#ffd9a8", "pointy", "toque", None, {}, "#ffe7c2"),
    ("Glimble", "#9b72cf", "#e6d8f7", "tuft", "party", None, {"eye": "happy", "mouthk": "grin"}, "#eadcff"),
    ("Eldwick", "#5fa8e8", "#d2eaff", "pointy", "cap", "#e8463c", {"mouthk": "grin"}, "#d6ecff"),
    ("Tessaly", "#ef8fb3", "#ffdbe7", "bunny", "flower", "#ffd23f", {"eye": "happy"}, "#ffe0ec"),
    ("Quillon", "#a8754f", "#eed3b4", "round", "tophat", "#3f8f6a", {"mouthk": "flat"}, "#f1e2cf"),
    ("Tumblo", "#d98f6a", "#f9dcc8", "round", "toque", None, {"chubby": True}, "#ffe3d4"),
    ("Pranko", "#f2c94c", "#fff3c6", "antenna", "sunglasses", None, {"eye": "relaxed", "mouthk": "grin"}, "#fff4c4"),
    ("Mirrel", "#6fcdb8", "#d6f5ec", "droopy", "bow", "#d6336c", {}, "#d4f4ea"),
    ("GobbetGlimble", "#86c95e", "#e2f5cf", "tuft", "acorn", None, {"chubby": True, "mouthk": "o"}, "#e4f6d2"),
    ("Feralo", "#e46a5a", "#ffd6cc", "pointy", "beanie", "#3d6fc4", {"mouthk": "grin"}, "#ffdcd4"),
    ("Tinkwell", "#a99fd6", "#e6e1f7", "antenna", "beret", "#f2c230", {"mouthk": "o"}, "#e7e2fa"),
    ("Furrowin", "#c9a46a", "#f4e4c6", "droopy", "leaf", None, {"eye": "sleepy"}, "#f3ead2"),
    ("Grimsel", "#7d8a99", "#dfe5ec", "none", "nightcap", "#5a78c8", {"eye": "sleepy", "mouthk": "flat"}, "#e0e6ee"),
]
ASSISTANTS = {"SpeedUp": "Eldwick", "AddWaitingTime": "Tessaly", "BonusMoney": "Quillon"}
TEAL = "#bfeee4"

def character(entry):
    name, body, belly, ear, hatk, hatc, kw, _ = entry
    return walker_items(body, belly, ear, hatk, hatc, **kw)

def portrait_doc(entry, backdrop, emblem=None):
    d = Doc(160, 160)
    d.add(circ(80, 80, 76, backdrop, 4))
    d.add(ell(80, 60, 52, 30, "#ffffff", opacity=0.35))
    d.group("translate(80 82) scale(0.68) translate(-110 -150)", character(entry))
    if emblem:
        d.add(circ(128, 128, 26, "#ffffff", 4))
        d.group("translate(128 128) scale(0.5) translate(-48 -48)", emblem)
    return d

def run():
    looks = {entry[0]: entry for entry in CHARACTERS}
    for entry in CHARACTERS:
        portrait_doc(entry, entry[7]).save(f"ui/portraits/{entry[0]}")
    emblems = {
        # The emblem the level's assistant icon shows: the lightning bolt belongs to the instant-cooking booster.
        "SpeedUp": outlined_stroke("M24,30 L42,48 L24,66", "#ff7a1a", 10, 4)
        + outlined_stroke("M48,30 L66,48 L48,66", "#ffb347", 10, 4),
        "AddWaitingTime": hourglass(44, 50, 0.95) + plus(70, 28, 0.85),
        "BonusMoney": berry(44, 56, 22) + plus(70, 28, 0.85),
    }
    for assist, who in ASSISTANTS.items():
        portrait_doc(looks[who], TEAL, emblems[assist]).save(f"ui/assists/{assist}")

if __name__ == "__main__":
    run()
