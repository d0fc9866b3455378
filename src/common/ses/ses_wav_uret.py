#!/usr/bin/env python3
"""Writes the alert sound of the approval queue: two short sine tones, 16-bit PCM mono.

Run it from this folder when the sound is to change; the WAV it writes is kept in the resources.
"""
import math
import struct
import wave

ORNEK_HIZI = 22050
TONLAR = [(880.0, 0.12), (0.0, 0.04), (1175.0, 0.16)]  # frequency (0: silence), seconds
GENLIK = 0.45


def ornekler():
    for frekans, sure in TONLAR:
        adet = int(ORNEK_HIZI * sure)
        for i in range(adet):
            # 5 ms ramps at both ends keep the speaker from clicking
            zarf = min(1.0, i / (ORNEK_HIZI * 0.005), (adet - i) / (ORNEK_HIZI * 0.005))
            deger = math.sin(2 * math.pi * frekans * i / ORNEK_HIZI) if frekans else 0.0
            yield int(32767 * GENLIK * zarf * deger)


with wave.open("ses_wav.wav", "wb") as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(ORNEK_HIZI)
    w.writeframes(b"".join(struct.pack("<h", s) for s in ornekler()))
