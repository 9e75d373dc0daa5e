#!/usr/bin/env python3
"""Writes the skeleton and animator content of restaurant 1 (content/skeletons, content/animators).

walker: one body slot on a bone that bobs and squashes; a skin per look (its standing and stepping drawings);
        animations idle, walk (two steps), happy (a jump), sad (a droop, tinted), hop (a small hop on a dish).
dish:   the dish slot with a skin per dish (raw, cooked and burnt drawings); animations raw, cooked, burnt, empty,
        send.
bubble: the order bubble growing in, popping out on success, shaking on failure, hiding.
The animators map the walker's parameters and triggers, and the bubble's states, onto these animations.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
LOOKS = ["Regular", "Regular1", "Regular2", "Regular3", "Regular4", "Regular5", "Regular6", "Regular7", "Happy",
         "Tumblo", "AnyDish", "Forgetful"]
DISHES = ["RawMainDish", "MainDish", "MainDishUp1", "MainDishUp2", "MainDishUp3"] + [
    f"MainDishUp{u}Dec{d}" for u in (1, 2, 3) for d in (1, 2, 3)] + ["Drink", "DrinkUp1", "DrinkUp2", "DrinkUp3"]


def write(folder, name, data):
    with open(os.path.join(ROOT, folder, name + ".json"), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


# The first kitchen's walkers are the skins named by their look; another kitchen's walkers are the skins named by
# their art ("r2/walker/Regular"), which its level scene picks through its walker folder.
WALKER_FOLDERS = ["r1/walker", "r2/walker", "r3/walker"]


def walker():
    skins = {}
    for folder in WALKER_FOLDERS:
        for look in LOOKS:
            name = look if folder == WALKER_FOLDERS[0] else f"{folder}/{look}"
            skins[name] = {"body": {"stand": {"sprite": f"{folder}/{look}", "width": 1.9, "height": 2.6},
                                    "step": {"sprite": f"{folder}/{look}_walk", "width": 1.9, "height": 2.6}}}
    return {
        "name": "walker",
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
        "slots": [{"name": "body", "bone": "body", "attachment": "stand"}],
        "skins": skins,
        "animations": {
            "idle": {"duration": 2.0, "slots": {"body": {"attachment": [{"time": 0, "name": "stand"}]}},
                     "bones": {"body": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.02, "y": 0.98},
                                                  {"time": 2, "x": 1, "y": 1}]}}},
            "walk": {"duration": 0.4,
                     "slots": {"body": {"attachment": [{"time": 0, "name": "stand"}, {"time": 0.2, "name": "step"}]}},
                     "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.1, "x": 0, "y": 0.08},
                                                      {"time": 0.2, "x": 0, "y": 0}, {"time": 0.3, "x": 0, "y": 0.08},
                                                      {"time": 0.4, "x": 0, "y": 0}]}}},
            "happy": {"duration": 0.6, "slots": {"body": {"attachment": [{"time": 0, "name": "stand"}]}},
                      "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.3, "x": 0, "y": 0.4},
                                                       {"time": 0.6, "x": 0, "y": 0}]}}},
            "sad": {"duration": 0.6,
                    "slots": {"body": {"attachment": [{"time": 0, "name": "stand"}],
                                       "color": [{"time": 0, "color": "ffffffff"}, {"time": 0.6, "color": "c8a0a0ff"}]}},
                    "bones": {"body": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.6, "x": 1.04, "y": 0.92}]}}},
            "hop": {"duration": 0.3, "slots": {"body": {"attachment": [{"time": 0, "name": "stand"}]}},
                    "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.15, "x": 0, "y": 0.15},
                                                     {"time": 0.3, "x": 0, "y": 0}]}}},
        },
    }


def walker_animator():
    return {
        "parameters": [{"name": "IsWalking", "type": "bool", "default": True},
                       {"name": "Waiting", "type": "float", "default": 1.0},
                       {"name": "TakeOrder", "type": "trigger"}, {"name": "Cake", "type": "trigger"},
                       {"name": "AllOrders", "type": "trigger"}, {"name": "NoOrders", "type": "trigger"}],
        "defaultState": "Walk",
        "states": [{"name": "Idle", "animation": "idle"}, {"name": "Walk", "animation": "walk"},
                   {"name": "Hop", "animation": "hop", "loop": False},
                   {"name": "Happy", "animation": "happy", "loop": False},
                   {"name": "Sad", "animation": "sad", "loop": False}],
        "transitions": [
            {"from": "*", "to": "Happy", "when": [{"parameter": "AllOrders"}]},
            {"from": "*", "to": "Sad", "when": [{"parameter": "NoOrders"}]},
            {"from": "Idle", "to": "Hop", "when": [{"parameter": "TakeOrder"}]},
            {"from": "Idle", "to": "Hop", "when": [{"parameter": "Cake"}]},
            {"from": "Idle", "to": "Walk", "when": [{"parameter": "IsWalking", "is": True}]},
            {"from": "Walk", "to": "Idle", "when": [{"parameter": "IsWalking", "is": False}]},
            {"from": "Hop", "to": "Idle", "atEnd": True},
            {"from": "Happy", "to": "Walk", "atEnd": True},
            {"from": "Sad", "to": "Walk", "atEnd": True},
        ],
    }


def dish():
    skins = {d: {"dish": {look: {"sprite": f"r1/dish/{d}_{look}", "width": 1.1, "height": 0.82}
                          for look in ("raw", "cooked", "burnt")}} for d in DISHES}
    def show(name):
        return {"duration": 0.1, "slots": {"dish": {"attachment": [{"time": 0, "name": name}]}}}
    return {
        "name": "dish",
        "slots": [{"name": "dish"}],
        "skins": skins,
        "animations": {
            "raw": show("raw"), "cooked": show("cooked"), "burnt": show("burnt"),
            "empty": {"duration": 0.1, "slots": {"dish": {"attachment": [{"time": 0, "name": None}]}}},
            "send": {"duration": 0.2, "slots": {"dish": {"attachment": [{"time": 0, "name": "cooked"}],
                                                         "color": [{"time": 0, "color": "ffffffff"},
                                                                   {"time": 0.2, "color": "ffffff00"}]}}},
        },
    }


def bubble():
    return {
        "name": "bubble",
        "bones": [{"name": "root"}, {"name": "bubble", "parent": "root", "y": 2.05}],
        "slots": [{"name": "bubble", "bone": "bubble", "attachment": "bubble"}],
        "skins": {"default": {"bubble": {"bubble": {"sprite": "ui/client/bubble", "width": 2.0, "height": 1.3}}}},
        "animations": {
            "open": {"duration": 0.25, "bones": {"bubble": {"scale": [{"time": 0, "x": 0.2, "y": 0.2},
                                                                        {"time": 0.18, "x": 1.1, "y": 1.1},
                                                                        {"time": 0.25, "x": 1, "y": 1}]}}},
            "success": {"duration": 0.3, "bones": {"bubble": {"scale": [{"time": 0, "x": 1, "y": 1},
                                                                          {"time": 0.1, "x": 1.2, "y": 1.2},
                                                                          {"time": 0.3, "x": 0, "y": 0}]}}},
            "fail": {"duration": 0.4, "bones": {"bubble": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.1, "angle": 8},
                                                                        {"time": 0.2, "angle": -8},
                                                                        {"time": 0.3, "angle": 8},
                                                                        {"time": 0.4, "angle": 0}]}}},
            "hide": {"duration": 0.2, "slots": {"bubble": {"color": [{"time": 0, "color": "ffffffff"},
                                                                       {"time": 0.2, "color": "ffffff00"}]}}},
        },
    }


def bubble_animator():
    return {
        "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Success", "type": "trigger"},
                       {"name": "Fail", "type": "trigger"}, {"name": "Hide", "type": "trigger"}],
        "defaultState": "Hidden",
        "states": [{"name": "Hidden", "duration": 0.1}, {"name": "Open", "animation": "open", "loop": False},
                   {"name": "Success", "animation": "success", "loop": False},
                   {"name": "Fail", "animation": "fail", "loop": False},
                   {"name": "Hide", "animation": "hide", "loop": False}],
        "transitions": [{"from": "*", "to": "Open", "when": [{"parameter": "Open"}]},
                        {"from": "*", "to": "Success", "when": [{"parameter": "Success"}]},
                        {"from": "*", "to": "Fail", "when": [{"parameter": "Fail"}]},
                        {"from": "*", "to": "Hide", "when": [{"parameter": "Hide"}]}],
    }


if __name__ == "__main__":
    write("skeletons", "walker", walker())
    write("skeletons", "dish", dish())
    write("skeletons", "bubble", bubble())
    write("animators", "walker", walker_animator())
    write("animators", "bubble", bubble_animator())
    print("wrote skeletons walker, dish, bubble and animators walker, bubble")
