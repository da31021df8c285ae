// A character the game does not play, told as a teacher would say it, whatever its kind.
#pragma once

#include <string>
#include <string_view>

namespace tagrol::listes {

enum class sorte_de_caractere {
    chiffre,
    // Punctuation, symbols, pictures: anything seen that is neither a letter nor a digit.
    signe,
    // U+FFFD: it stands for a character lost before the text came here.
    illisible,
    // Seen as nothing, or as a plain space: control, format and bidirectional characters, zero-width
    // ones, non-breaking and other spaces, the tab. Only these are shown with their code point,
    // since nothing else tells them apart.
    invisible,
    // A combining mark, drawn over the character before it.
    accent,
    // A letter of another alphabet, or of Latin with no A to Z form.
    lettre,
    // a to z: a words text's are made upper case, but a list file may hold them as they are.
    minuscule,
};

// caractere is one UTF-16 unit or a surrogate pair.
sorte_de_caractere sorte_de(std::u16string_view caractere);

// "une tabulation (U+0009)", "une espace insécable (U+00A0)", "un caractère invisible (U+200B)".
std::string caractere_invisible(std::u16string_view caractere);

// What is wrong, alone: "les chiffres ne se jouent pas", "le signe « @ » ne se joue pas",
// "la lettre « ж » ne se joue pas", "un caractère invisible (U+200B) ne se joue pas".
std::string ne_se_joue_pas(std::u16string_view caractere);

// What is wrong and what to do, for a character of a words text; avant is what the line holds
// before it, which tells where an invisible one is and which letter an accent is drawn over.
// "les chiffres ne se jouent pas ; écrivez-les en lettres".
std::string refus_du_caractere(std::u16string_view caractere, std::u16string_view avant);

}  // namespace tagrol::listes
