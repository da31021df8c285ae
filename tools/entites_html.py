#!/usr/bin/env python3
"""Writes editeur/vocabulaire/entites_html.cpp, the HTML named entities that a vocabulary may use
without declaring them, from Python's own copy of the HTML5 list (html.entities.html5).

Run once, by hand, and commit the result: the build needs no Python, and a new Python with a
longer list changes nothing until someone chooses to run this again.
Usage: tools/entites_html.py
"""
import html.entities
import pathlib
import sys

sortie = pathlib.Path(__file__).resolve().parent.parent / "editeur" / "vocabulaire" / "entites_html.cpp"

# Only the names with their semicolon: an XML reference always ends with one, and HTML's legacy
# names without it are the same characters again.
entites = sorted((nom[:-1], texte) for nom, texte in html.entities.html5.items() if nom.endswith(";"))
lignes = []
for nom, texte in entites:
    if not 1 <= len(texte) <= 2 or not nom.isascii() or not nom.isalnum():
        sys.exit(f"entité inattendue : {nom!r} → {texte!r}")
    points = [ord(c) for c in texte] + [0] * (2 - len(texte))
    lignes.append(f'    {{"{nom}", {{0x{points[0]:05X}, 0x{points[1]:05X}}}}},\n')

sortie.write_text(
    "// The HTML named entities and their characters, sorted by name: written by tools/entites_html.py\n"
    "// from Python's html.entities.html5; do not edit by hand.\n"
    '#include "entites_html.h"\n'
    "\n"
    "namespace tagrol::editeur {\n"
    "\n"
    "namespace {\n"
    "\n"
    "// clang-format off\n"
    f"constexpr entite_html table[{len(lignes)}] = {{\n" + "".join(lignes) + "};\n"
    "// clang-format on\n"
    "\n"
    "}  // namespace\n"
    "\n"
    "std::span<const entite_html> entites_html() { return table; }\n"
    "\n"
    "}  // namespace tagrol::editeur\n",
    encoding="utf-8",
)
print(f"{sortie} : {len(lignes)} entités")
