// How the list messages show characters, counts and a list that cannot be opened, in French.
#include "affichage_liste.h"

#include "texte.h"

namespace tagrol::listes {

namespace {

// Where the first n characters of texte end, in code units.
std::size_t apres(std::u16string_view texte, std::size_t n) {
    std::size_t i = 0;
    for (; n > 0 && i < texte.size(); --n) {
        i += texte::longueur_caractere(texte.substr(i));
    }
    return i;
}

// Where the last n characters of texte start, in code units.
std::size_t avant_les_derniers(std::u16string_view texte, std::size_t n) {
    std::size_t i = texte.size();
    for (; n > 0 && i > 0; --n) {
        --i;
        if (i > 0 && texte[i] >= 0xDC00 && texte[i] <= 0xDFFF && texte[i - 1] >= 0xD800 && texte[i - 1] <= 0xDBFF) {
            --i;
        }
    }
    return i;
}

}  // namespace

std::string citer(std::u16string_view texte) {
    // Counted no further than needed: a line may be as long as a file.
    if (apres(texte, citation_max) < texte.size()) {
        return systeme::entre_guillemets(
            texte::octets_bruts_remplaces(std::u16string(texte.substr(0, apres(texte, citation_max - 1))) + u'…'));
    }
    return systeme::entre_guillemets(texte::octets_bruts_remplaces(texte));
}

std::string citer_la_fin(std::u16string_view texte, std::size_t dernier) {
    if (avant_les_derniers(texte, dernier) == 0) {
        return citer(texte);
    }
    // One character is shown alone; a longer end says that the line goes on before it.
    const std::u16string_view fin = texte.substr(avant_les_derniers(texte, dernier > 1 ? dernier - 1 : dernier));
    std::u16string cite = dernier > 1 ? u"…" : u"";
    cite.append(fin);
    return systeme::entre_guillemets(texte::octets_bruts_remplaces(cite));
}

std::string compter(long nombre, std::string_view singulier, std::string_view pluriel) {
    return std::to_string(nombre) + " " + std::string(nombre > 1 || nombre < -1 ? pluriel : singulier);
}

std::string autres_problemes(long nombre) {
    return "… et " + std::to_string(nombre) + (nombre > 1 ? " autres problèmes" : " autre problème");
}

std::string raison(const jeu::refus_liste& refus) {
    return refus.erreur ? raison(*refus.erreur) : "ce n'est pas un fichier ordinaire";
}

}  // namespace tagrol::listes
