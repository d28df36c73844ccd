"""Wordless signs for buttons, each about 100 units across and centred on the origin."""

from interface.kit.shapes import both_sides, box, disc, minus, moved, oval, path, polygon, stroke

PLAY = polygon([(-22, -34), (38, 0), (-22, 34)], 10)
PAUSE = both_sides(box(21, 0, 27, 80, 9))
FAST = "".join(polygon([(x, -29), (x + 36, 0), (x, 29)], 7) for x in (-37, 9))
TICK = stroke("M-34 3 L-11 28 L35 -27", 25)
CHEVRON = stroke("M-13 -34 L21 0 L-13 34", 27)
PLUS = stroke("M-32 0 H32 M0 -32 V32", 26)
CROSS = moved(stroke("M-38 0 H38 M0 -38 V38", 25), turn=45)
ARROW_UP = polygon([(0, -42), (39, 2), (16, 2), (16, 40), (-16, 40), (-16, 2), (-39, 2)], 6)
BACK = (polygon([(-56, -16), (-20, -44), (-20, 12)], 6)
        + stroke("M-20 -16 H20 A27 27 0 0 1 20 38 H-8", 21))
HOME = minus(polygon([(0, -42), (48, 0), (33, 0), (33, 40), (-33, 40), (-33, 0), (-48, 0)], 6)
             + box(27, -28, 14, 28, 3), box(0, 36, 24, 52, 12))
GEAR = minus(disc(0, 0, 36) + "".join(moved(box(0, 0, 21, 98, 6), turn=45 * i) for i in range(4)),
             disc(0, 0, 15))
EXCLAMATION = polygon([(-8, -40), (8, -40), (3, 8), (-3, 8)], 8) + disc(0, 37, 12)
NOTE = (oval(-26, 31, 17, 14) + oval(26, 22, 17, 14) + stroke("M-14 30 V-30 M38 21 V-39", 10)
        + polygon([(-14, -33), (38, -42), (38, -26), (-14, -17)], 5))
SPEAKER = (polygon([(-44, -13), (-27, -13), (-3, -35), (-3, 35), (-27, 13), (-44, 13)], 5)
           + stroke("M16 -16 Q27 0 16 16 M31 -32 Q54 0 31 32", 10))
SHARE = (disc(-30, 0, 18) + disc(27, -31, 18) + disc(27, 31, 18)
         + stroke("M27 -31 L-30 0 L27 31", 10))
MESSAGE = minus(box(0, -8, 98, 68, 26) + polygon([(-26, 15), (-31, 43), (4, 20)], 3),
                "".join(disc(x, -8, 7.5) for x in (-24, 0, 24)))
PEOPLE = (minus(both_sides(disc(35, -16, 13) + path("M14 30 Q14 3 35 3 Q54 3 54 30Z", 2)),
                disc(0, -22, 26) + path("M-29 40 Q-29 3 0 3 Q29 3 29 40Z", 9))
          + disc(0, -22, 19) + path("M-29 40 Q-29 5 0 5 Q29 5 29 40Z", 3))
HEART = path("M0 42 C-22 26 -47 8 -47 -15 C-47 -44 -12 -48 0 -22 "
             "C12 -48 47 -44 47 -15 C47 8 22 26 0 42Z", 2)
SPARKLE = path("M0 -50 Q5 -5 50 0 Q5 5 0 50 Q-5 5 -50 0 Q-5 -5 0 -50Z")
PALETTE = minus(oval(0, 0, 50, 43),
                disc(36, 36, 20) + "".join(disc(x, y, 8.5) for x, y in (
                    (-24, 16), (-27, -11), (-4, -23), (23, -13))))
