// KDE's own reading of a vocabulary (the library KWordQuiz and Parley use): the first language's
// name and locale, then every entry's word in it, lessons and sub-lessons included, one a line.
#include <keduvocdocument.h>
#include <keduvocexpression.h>
#include <keduvocidentifier.h>
#include <keduvoclesson.h>

#include <QCoreApplication>
#include <QTextStream>
#include <QUrl>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        return 2;
    }
    KEduVocDocument document;
    const KEduVocDocument::ErrorCode erreur =
        document.open(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])), KEduVocDocument::FileOpenReadOnly);
    QTextStream sortie(stdout);
    sortie.setCodec("UTF-8");
    if (erreur != KEduVocDocument::NoError) {
        QTextStream(stderr) << KEduVocDocument::errorDescription(erreur) << "\n";
        return 1;
    }
    if (document.identifierCount() < 1) {
        return 1;
    }
    sortie << document.identifier(0).name() << "\n" << document.identifier(0).locale() << "\n";
    for (KEduVocExpression* entree : document.lesson()->entries(KEduVocContainer::Recursive)) {
        sortie << entree->translation(0)->text() << "\n";
    }
    return 0;
}
