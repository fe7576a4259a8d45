#!/usr/bin/env python3
"""Writes the fitting-advice files fitting-advice_en.xml, _de.xml and _fr.xml.

Each instrument family gets one advice set per AmpTypeCode that the session
database stores. A solution is a move of the family's own parameters, in the
family's own raw steps; a solution the family has no parameter for is left
out, and advice no setting can carry out is marked "HI" (no apply button).
The texts are in tools/advice_texts.py.

Usage: tools/make-fitting-advice.py [output folder]
"""
import os
import sys
from xml.sax.saxutils import escape, quoteattr

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from advice_texts import CATEGORIES, LANGUAGES, OBSERVATIONS, SOLUTIONS  # noqa: E402


def keys(pattern, numbers):
    return [pattern % n for n in numbers]


def twelve_bands():
    """The equaliser of the twelve-band families: bands 1-2 lie below 750 Hz,
    3-5 between 750 Hz and 2 kHz, 6-12 above."""
    return {"low": keys("BEQ%d_gain", [1, 2]), "mid": keys("BEQ%d_gain", [3, 4, 5]),
            "high": keys("BEQ%d_gain", range(6, 13))}


def four_channels(names):
    """Compression channels of a four-channel family, lowest first."""
    return {"low": names[:1], "mid": names[1:2], "high": names[2:]}


def two_channels(low, high):
    """The low channel of a two-channel family spans the speech middle too."""
    return {"low": [low], "mid": [], "high": [high]}


# Per family: its codes and what it offers. Gains rise with the raw value,
# the output limit ("mpo") falls with it,
# a higher compression ratio index compresses more, a higher low-cut index
# cuts higher. Steps are raw units of the family's catalogue.
FAMILIES = [
    ((2,), dict(  # VO1: 2.5 dB equaliser steps from 1 kHz up, a low and a high channel
        bands={"low": [], "mid": ["EQ1000_gain", "EQ1500_gain"],
               "high": keys("EQ%d_gain", [2000, 2500, 3000, 3500, 4000, 4500, 5000, 6500])},
        band_step=1, ratios=two_channels("LC_ratio", "HC_ratio"), ratio_step=1,
        mpo=["MPO_level"], mpo_step=1, lowcut="hp_filter_corner",
        expansion_up=[("LC_expansion", "increase", 1), ("HC_expansion", "increase", 1)],
        expansion_down=[("LC_expansion", "decrease", 1), ("HC_expansion", "decrease", 1)])),
    ((5, 1000), dict(  # DO2 and DO2 special
        bands=twelve_bands(), band_step=2,
        ratios=four_channels(["CA_ratio", "CB_ratio", "CC_ratio", "CD_ratio"]), ratio_step=2,
        mpo=["MPO_level"], mpo_step=1, fbc=("FBC_Enable", 1),
        expansion_up=[("expansion", "increase", 1)], expansion_down=[("expansion", "decrease", 1)])),
    ((6,), dict(  # VX3
        bands=twelve_bands(), band_step=2,
        ratios=four_channels(["CA_ratio", "CB_ratio", "CC_ratio", "CD_ratio"]), ratio_step=2,
        mpo=["MPO_level"], mpo_step=1, fbc=("FBC_Enable", 1),
        nr=[("Noise_Reduction", "increase", 1)])),
    ((7,), dict(  # Brisko: 2 dB output-limit steps
        bands=twelve_bands(), band_step=2,
        ratios=four_channels(["CA_ratio", "CB_ratio", "CC_ratio", "CD_ratio"]), ratio_step=2,
        mpo=["MPO_level"], mpo_step=2, fbc=("FBC_Enable", 1),
        nr=[("Noise_Reduction", "increase", 1)])),
    ((8,), dict(  # Halcyra450
        bands=twelve_bands(), band_step=2,
        ratios=four_channels(["CA_ratio", "CB_ratio", "CC_ratio", "CD_ratio"]), ratio_step=1,
        mpo=["MPO_level"], mpo_step=1, lowcut="Low_Cut",
        fbc=("FBC_Enable", 1), nr=[("Noise_Reduction", "increase", 1)])),
    ((9,), dict(  # Tarn
        bands=twelve_bands(), band_step=2, ratios=two_channels("CRL", "CRH"), ratio_step=1,
        mpo=["MPO_level"], mpo_step=1, lowcut="Low_Cut",
        fbc=("FBC_Enable", 1))),
    ((10, 20), dict(  # Cadmo and Miravo: eight channels with a limit each
        bands=twelve_bands(), band_step=2,
        ratios={"low": keys("C%d_Ratio", [1, 2]), "mid": keys("C%d_Ratio", [3, 4]),
                "high": keys("C%d_Ratio", range(5, 9))}, ratio_step=2,
        mpo=keys("C%d_MPO", range(1, 9)), mpo_step=2,
        fbc=("FBC_Enable", 1), nr=[("Noise_Reduction", "increase", 1)])),
    ((16,), dict(  # TarnNR
        bands=twelve_bands(), band_step=2, ratios=two_channels("CRL", "CRH"), ratio_step=1,
        mpo=["MPO_level"], mpo_step=1, lowcut="Low_Cut",
        fbc=("FBC_Enable", 1), nr=[("Noise_Reduction", "increase", 1)])),
    ((18,), dict(  # Halcyra: no feedback manager and no noise reduction
        bands=twelve_bands(), band_step=2, ratios=two_channels("CRL", "CRH"), ratio_step=1,
        mpo=["MPO_level"], mpo_step=1, lowcut="Low_Cut",
        expansion_up=[("Mic_Expansion", "set", 1)], expansion_down=[("Mic_Expansion", "set", 0)])),
    ((19,), dict(  # VarnellEG
        bands=twelve_bands(), band_step=2, ratios=four_channels(["CR1", "CR2", "CR3", "CR4"]), ratio_step=1,
        mpo=["MPO_level"], mpo_step=1, lowcut="Low_Cut",
        fbc=("FBC_Enable", 1), nr=[("Noise_Reduction", "increase", 1)])),
    ((21,), dict(  # Velion4
        bands=twelve_bands(), band_step=2,
        ratios=four_channels(["C1_ratio", "C2_ratio", "C3_ratio", "C4_ratio"]), ratio_step=1,
        mpo=["MPO_level"], mpo_step=1, lowcut="Low_Cut",
        fbc=("FBC_Enable", 1), nr=[("Noise_Reduction", "increase", 1)],
        expansion_up=[("Expansion_Enable", "set", 1)], expansion_down=[("Expansion_Enable", "set", 0)])),
    ((23,), dict(  # Velion8: eight channels with a limit each
        bands=twelve_bands(), band_step=2,
        ratios={"low": keys("C%d_Ratio", [1, 2]), "mid": keys("C%d_Ratio", [3, 4]),
                "high": keys("C%d_Ratio", range(5, 9))}, ratio_step=2,
        mpo=keys("C%d_MPO", range(1, 9)), mpo_step=2,
        fbc=("FBC_Enable", 1), nr=[("Noise_Reduction", "increase", 1)])),
    ((24,), dict(  # Velion16: sixteen bands and channels
        bands={"low": keys("BEQ_Gain_%d", [1, 2]), "mid": keys("BEQ_Gain_%d", [3, 4, 5]),
               "high": keys("BEQ_Gain_%d", range(6, 17))}, band_step=2,
        ratios={"low": keys("Comp_Ratio_%d", [1, 2]), "mid": keys("Comp_Ratio_%d", [3, 4, 5]),
                "high": keys("Comp_Ratio_%d", range(6, 17))}, ratio_step=3,
        mpo=keys("MPO_Threshold_%d", range(1, 17)), mpo_step=2,
        fbc=("Feedback_Canceller", 1), nr=[("Noise_Reduction", "increase", 1)],
        expansion_up=[("Low_Level_Expansion", "set", 1)], expansion_down=[("Low_Level_Expansion", "set", 0)])),
    ((100,), dict(  # Calder: 32 equaliser bands of 250 Hz, gains in whole dB
        bands={"low": keys("BEQ[%d]", range(0, 3)), "mid": keys("BEQ[%d]", range(3, 8)),
               "high": keys("BEQ[%d]", range(8, 32))}, band_step=4,
        fbc=("FBC_ENABLED", 1), nr=[("ENR_Enable", "set", 1)], wnr=("WNR_Enable", 1))),
    ((1001,), dict(  # Velion6: six channels with a limit and an expansion threshold each
        bands=twelve_bands(), band_step=2,
        ratios={"low": ["C1_Ratio"], "mid": ["C2_Ratio"], "high": keys("C%d_Ratio", range(3, 7))}, ratio_step=2,
        mpo=keys("C%d_MPO", range(1, 7)), mpo_step=2,
        fbc=("FBC_Enable", 1), nr=[("Noise_Reduction", "increase", 1)],
        expansion_up=[(k, "increase", 2) for k in keys("C%d_ExpTK", range(1, 7))],
        expansion_down=[(k, "decrease", 2) for k in keys("C%d_ExpTK", range(1, 7))])),
]

# The complaints in the order the adviser lists them, each with its solutions.
ADVICE = [
    ("boomy", ["low_down", "lowcut_up", "vent_hi"]),
    ("tinny", ["high_down", "high_loud_down", "low_up"]),
    ("muffled", ["high_up", "low_down", "receiver_hi"]),
    ("soft", ["soft_up", "expansion_down"]),
    ("loud", ["mpo_down", "ratio_up"]),
    ("noise", ["low_down", "nr_up", "lowcut_up"]),
    ("whistle", ["fbc_on", "high_down", "fit_hi"]),
    ("tooloud", ["all_down", "acclimatise_hi"]),
    ("toosoft", ["all_up"]),
    ("wind", ["low_loud_down", "lowcut_up", "wnr_on", "nr_up"]),
    ("quietnoise", ["expansion_up", "nr_up"]),
]


def moves(names, action, step):
    return [(name, action, step) for name in names]


def adjustments(solution, f):
    """The adjustments of a solution for a family; empty when it has none."""
    bands = f.get("bands", {})
    ratios = f.get("ratios", {})
    band_step = f.get("band_step", 0)
    ratio_step = f.get("ratio_step", 0)
    if solution == "low_down":
        return moves(bands.get("low", []), "decrease", band_step)
    if solution == "low_up":
        return moves(bands.get("low", []), "increase", band_step)
    if solution == "high_down":
        return moves(bands.get("high", []), "decrease", band_step)
    if solution == "high_up":
        return moves(bands.get("high", []), "increase", band_step)
    if solution == "low_loud_down":
        return moves(ratios.get("low", []), "increase", ratio_step)
    if solution == "high_loud_down":
        return moves(ratios.get("high", []), "increase", ratio_step)
    if solution == "soft_up":
        # More gain where the consonants of speech lie. A higher ratio would
        # take gain from soft speech too: the compression starts below 50 dB.
        return moves(bands.get("mid", []) + bands.get("high", []), "increase", band_step)
    if solution == "mpo_down":
        return moves(f.get("mpo", []), "increase", f.get("mpo_step", 0))
    if solution == "ratio_up":
        return moves(ratios.get("low", []) + ratios.get("mid", []) + ratios.get("high", []), "increase", ratio_step)
    if solution in ("all_down", "all_up"):
        # Every band alike: the matrix gain is held at the model's ceiling.
        every = bands.get("low", []) + bands.get("mid", []) + bands.get("high", [])
        return moves(every, "decrease" if solution == "all_down" else "increase", band_step)
    if solution == "lowcut_up":
        return [(f["lowcut"], "increase", 1)] if "lowcut" in f else []
    if solution == "nr_up":
        return list(f.get("nr", []))
    if solution == "fbc_on":
        return [(f["fbc"][0], "set", f["fbc"][1])] if "fbc" in f else []
    if solution == "wnr_on":
        return [(f["wnr"][0], "set", f["wnr"][1])] if "wnr" in f else []
    if solution in ("expansion_up", "expansion_down"):
        return list(f.get(solution, []))
    raise ValueError("no solution " + solution)


def is_hint(solution):
    return solution.endswith("_hi")


def advice_set(code, family, lang):
    """The lines of one fitting-advice element."""
    index = LANGUAGES.index(lang)
    observations = []
    used = []
    for complaint, solutions in ADVICE:
        offered = [s for s in solutions if is_hint(s) or adjustments(s, family)]
        if not any(not is_hint(s) for s in offered):
            continue
        observations.append((complaint, offered))
        used.extend(s for s in offered if s not in used)
    lines = ['  <fitting-advice amptype="%d">' % code, "    <observationlist>"]
    for complaint, offered in observations:
        lines.append("      <observation description=%s>" % quoteattr(OBSERVATIONS[complaint][index]))
        for s in offered:
            lines.append("        <solution description=%s alternate_description=%s/>"
                         % (quoteattr(SOLUTIONS[s][0][index]), quoteattr("HI" if is_hint(s) else "")))
        lines.append("      </observation>")
    lines += ["    </observationlist>", "    <solution_caption_list>"]
    for s in used:
        lines.append("      <solution description=%s caption=%s/>"
                     % (quoteattr(SOLUTIONS[s][0][index]), quoteattr(SOLUTIONS[s][1][index])))
    lines += ["    </solution_caption_list>", "    <adjustmentlist>"]
    for s in used:
        if is_hint(s):
            continue
        lines.append("      <solution description=%s>" % quoteattr(SOLUTIONS[s][0][index]))
        for name, action, value in adjustments(s, family):
            lines.append('        <adjustment name=%s action="%s">%d</adjustment>' % (quoteattr(name), action, value))
        lines.append("      </solution>")
    lines += ["    </adjustmentlist>", "  </fitting-advice>"]
    return lines


def advice_file(lang):
    index = LANGUAGES.index(lang)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Written by tools/make-fitting-advice.py; change the script, not this file. -->",
             "<fitting-advice-file>"]
    for codes, family in FAMILIES:
        for code in codes:
            lines += advice_set(code, family, lang)
    for _, names, situations in CATEGORIES:
        lines.append("  <category name=%s>" % quoteattr(names[index]))
        for filename, descriptions in situations:
            lines.append("    <situation description=%s filename=%s/>"
                         % (quoteattr(descriptions[index]), quoteattr(filename)))
        lines.append("  </category>")
    lines.append("</fitting-advice-file>")
    return "\n".join(lines) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "app", "resources")
    for lang in LANGUAGES:
        with open(os.path.join(out, "fitting-advice_%s.xml" % lang), "w", encoding="utf-8") as f:
            f.write(advice_file(lang))


if __name__ == "__main__":
    main()
