#!/usr/bin/python3
"""Merges the subsets of Comic Relief into one TrueType file per weight.

The font comes from the npm package @fontsource/comic-relief 5.3.0, which holds it as
WOFF subsets (latin, latin-ext, cyrillic, greek) cut from one font. Run by hand, not by
the build; commit what it writes:

    cd /tmp && npm pack @fontsource/comic-relief@5.3.0 && tar xzf fontsource-comic-relief-5.3.0.tgz
    tools/fonts/merge-comic-relief.py /tmp/package resources/fonts

Needs Debian's python3-fonttools. The subsets share the glyph names of the one font, so a
glyph of the same name is the same glyph: each is taken once.
"""
import shutil
import sys
from pathlib import Path

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.ttLib import TTFont

SUBSETS = ["latin", "latin-ext", "cyrillic", "greek"]
WEIGHTS = {400: "ComicRelief-Regular.ttf", 700: "ComicRelief-Bold.ttf"}


def localised_forms(font):
    """The 'locl' substitutions of a subset: {language tag: {glyph: glyph}}."""
    forms = {}
    if "GSUB" not in font:
        return forms
    gsub = font["GSUB"].table
    if not gsub.ScriptList or not gsub.FeatureList:
        return forms
    features = gsub.FeatureList.FeatureRecord
    for script in gsub.ScriptList.ScriptRecord:
        for lang in script.Script.LangSysRecord:
            for index in lang.LangSys.FeatureIndex:
                if features[index].FeatureTag != "locl":
                    continue
                for lookup in features[index].Feature.LookupListIndex:
                    for sub in gsub.LookupList.Lookup[lookup].SubTable:
                        forms.setdefault((script.ScriptTag, lang.LangSysTag.strip()), {}).update(sub.mapping)
    return forms


def merge(files):
    base = TTFont(files[0], recalcTimestamp=False)
    base.flavor = None
    order = list(base.getGlyphOrder())
    glyf, hmtx = base["glyf"], base["hmtx"]
    cmap = base["cmap"]
    classes = base["GDEF"].table.GlyphClassDef.classDefs
    forms = localised_forms(base)
    for path in files[1:]:
        other = TTFont(path)
        for name in other.getGlyphOrder():
            if name in glyf.glyphs:
                continue
            order.append(name)
            glyf.glyphs[name] = other["glyf"][name]
            hmtx.metrics[name] = other["hmtx"].metrics[name]
        for table in cmap.tables:
            theirs = other["cmap"].getcmap(table.platformID, table.platEncID)
            if theirs:
                for code, name in theirs.cmap.items():
                    table.cmap.setdefault(code, name)
        classes.update({k: v for k, v in other["GDEF"].table.GlyphClassDef.classDefs.items() if k not in classes})
        for key, mapping in localised_forms(other).items():
            forms.setdefault(key, {}).update(mapping)
        base["OS/2"].ulUnicodeRange1 |= other["OS/2"].ulUnicodeRange1
        base["OS/2"].ulUnicodeRange2 |= other["OS/2"].ulUnicodeRange2
        base["OS/2"].ulUnicodeRange3 |= other["OS/2"].ulUnicodeRange3
        base["OS/2"].ulUnicodeRange4 |= other["OS/2"].ulUnicodeRange4
    glyf.glyphOrder = order
    base.setGlyphOrder(order)

    # The localised forms again as one feature over the merged glyphs.
    del base["GSUB"]
    languages = sorted(forms)
    fea = ["languagesystem DFLT dflt;", "languagesystem latn dflt;"]
    fea += [f"languagesystem {s} {l};" for s, l in languages]
    fea.append("feature locl {")
    for s, l in languages:
        fea.append(f"  script {s}; language {l} exclude_dflt;")
        fea += [f"    sub {a} by {b};" for a, b in sorted(forms[(s, l)].items())]
    fea.append("} locl;")
    addOpenTypeFeaturesFromString(base, "\n".join(fea))
    return base


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: merge-comic-relief.py PACKAGE_FOLDER OUTPUT_FOLDER")
    package, out = Path(sys.argv[1]), Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    for weight, name in WEIGHTS.items():
        files = [package / "files" / f"comic-relief-{s}-{weight}-normal.woff" for s in SUBSETS]
        font = merge(files)
        font.save(out / name)
        print(f"{name}: {len(font.getGlyphOrder())} glyphs, {len(font.getBestCmap())} characters")
    shutil.copyfile(package / "LICENSE", out / "OFL.txt")


if __name__ == "__main__":
    main()
