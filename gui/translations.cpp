#include "gui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace translations {

namespace {

struct Catalogues {
    QTranslator program;
    QTranslator qt;
    QTranslator qtExtra;  // Qt's texts that its own catalogue leaves untranslated
    QString tag = QStringLiteral("en");
};

Catalogues& Loaded() {
    static Catalogues catalogues;
    return catalogues;
}

}  // namespace

void Load(const char* catalogue) {
    Catalogues& loaded = Loaded();
    if (!loaded.program.isEmpty()) return;
    // "en" is the program's own language and needs no catalogue: a reader
    // who puts English before Slovene reads English.
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QString tag = QLocale(name).name().section(QLatin1Char('_'), 0, 0);
        if (tag == QLatin1String("en") || tag == QLatin1String("C")) return;
        if (loaded.program.load(QStringLiteral(":/translations/%1_%2.qm").arg(QLatin1String(catalogue), tag))) {
            loaded.tag = tag;
            // Qt's dialogs in the same language where Qt has it.
            (void)loaded.qt.load(QStringLiteral("qt_") + tag, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            (void)loaded.qtExtra.load(QStringLiteral(":/translations/qt_extra_%1.qm").arg(tag));
            return;
        }
    }
}

QString Translated(const char* context, const char* text) {
    const QString translated = Loaded().program.translate(context, text);
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

QString LanguageTag() { return Loaded().tag; }

void Install() {
    Catalogues& loaded = Loaded();
    if (!loaded.qt.isEmpty()) QCoreApplication::installTranslator(&loaded.qt);
    if (!loaded.qtExtra.isEmpty()) QCoreApplication::installTranslator(&loaded.qtExtra);
    if (!loaded.program.isEmpty()) QCoreApplication::installTranslator(&loaded.program);
}

}  // namespace translations
