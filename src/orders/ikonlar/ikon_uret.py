#!/usr/bin/env python3
"""Draws the pictures of the approval queue (16 x 16 PNG) without any imaging library.

Each picture is a list of filled shapes, sampled 4 x 4 times per pixel for smooth edges. Run it
from this folder when a picture is to change; the PNGs it writes are kept in the resources.
"""
import math
import struct
import zlib

BOYUT = 16
ORNEK = 4


def png_yaz(ad, pikseller):
    ham = b"".join(b"\x00" + bytes(v for p in satir for v in p) for satir in pikseller)

    def parca(tur, veri):
        return struct.pack(">I", len(veri)) + tur + veri + struct.pack(">I", zlib.crc32(tur + veri) & 0xFFFFFFFF)

    with open(ad, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(parca(b"IHDR", struct.pack(">IIBBBBB", BOYUT, BOYUT, 8, 6, 0, 0, 0)))
        f.write(parca(b"IDAT", zlib.compress(ham, 9)))
        f.write(parca(b"IEND", b""))


def ciz(sekiller):
    """sekiller: (renk (r, g, b), icinde(x, y) -> bool), later shapes over earlier ones."""
    pikseller = []
    for py in range(BOYUT):
        satir = []
        for px in range(BOYUT):
            r = g = b = a = 0.0
            for sy in range(ORNEK):
                for sx in range(ORNEK):
                    x = px + (sx + 0.5) / ORNEK
                    y = py + (sy + 0.5) / ORNEK
                    renk = None
                    for s_renk, icinde in sekiller:
                        if icinde(x, y):
                            renk = s_renk
                    if renk:
                        r, g, b, a = r + renk[0], g + renk[1], b + renk[2], a + 1
            n = ORNEK * ORNEK
            satir.append((int(r / a) if a else 0, int(g / a) if a else 0, int(b / a) if a else 0, int(255 * a / n)))
        pikseller.append(satir)
    return pikseller


def daire(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def halka(cx, cy, r1, r2):
    return lambda x, y: r1 * r1 <= (x - cx) ** 2 + (y - cy) ** 2 <= r2 * r2


def dikdortgen(x1, y1, x2, y2):
    return lambda x, y: x1 <= x <= x2 and y1 <= y <= y2


def cizgi(x1, y1, x2, y2, kalinlik):
    def icinde(x, y):
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (x1 + t * dx), y - (y1 + t * dy)) <= kalinlik / 2
    return icinde


KOYU = (60, 60, 60)
ALTIN = (222, 166, 28)

# A padlock: the shackle an upper half ring, the body a block with a keyhole.
kilit = ciz([
    (KOYU, lambda x, y: y <= 8 and halka(8, 6.5, 2.6, 4.2)(x, y)),
    (KOYU, dikdortgen(3.8, 6.5, 5.4, 8.5)),
    (KOYU, dikdortgen(10.6, 6.5, 12.2, 8.5)),
    (KOYU, dikdortgen(2.5, 7.5, 13.5, 15)),
    (ALTIN, dikdortgen(3.5, 8.5, 12.5, 14)),
    (KOYU, daire(8, 10.6, 1.3)),
    (KOYU, dikdortgen(7.4, 10.6, 8.6, 12.8)),
])
# Waiting: a clock face.
beklemede = ciz([
    ((40, 90, 170), daire(8, 8, 7.3)),
    ((255, 255, 255), daire(8, 8, 5.8)),
    ((40, 90, 170), cizgi(8, 8, 8, 3.8, 1.5)),
    ((40, 90, 170), cizgi(8, 8, 11, 9.8, 1.5)),
])
# Transferred: a tick on green.
aktarildi = ciz([
    ((40, 150, 60), daire(8, 8, 7.3)),
    ((255, 255, 255), cizgi(4.3, 8.3, 7, 11, 2)),
    ((255, 255, 255), cizgi(7, 11, 11.8, 5.2, 2)),
])
# Transfer failed: a cross on red.
hata = ciz([
    ((200, 40, 40), daire(8, 8, 7.3)),
    ((255, 255, 255), cizgi(5, 5, 11, 11, 2)),
    ((255, 255, 255), cizgi(11, 5, 5, 11, 2)),
])

for ad, resim in [("kilit.png", kilit), ("beklemede.png", beklemede), ("aktarildi.png", aktarildi), ("hata.png", hata)]:
    png_yaz(ad, resim)
