// mkpomoc <source.md> <output.pdf>
// Makes one help document of the program folder: reads a short Markdown text (UTF-8: headings,
// paragraphs, lists, bold) and prints it into an A4 PDF with page numbers. The text is set in a
// system font that has the Polish letters (DejaVu Sans by preference); the fonts are embedded,
// so the document shows and searches the same on any machine.
//
// Fails (exit 1, nothing written over the output) when the source is unreadable or not UTF-8, or
// when any character of the text has no glyph in the fonts found: a document with empty boxes for
// "ą" or "ł" is never laid out.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cstdio>
#include <set>

namespace {

void Blad(const QString& tekst)
{
    std::fprintf(stderr, "mkpomoc: %s\n", tekst.toLocal8Bit().constData());
}

// The characters of the laid-out text that no font found has a glyph for (glyph 0 is the
// font's "missing" box).
QString BrakujaceZnaki(QTextDocument& doc)
{
    doc.setTextWidth(450);
    QAbstractTextDocumentLayout* uklad = doc.documentLayout();
    std::set<char32_t> brak;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        uklad->blockBoundingRect(b);  // lays the block out
        const QTextLayout* l = b.layout();
        if (!l)
            continue;
        // line by line: the layout's own list of runs comes back empty in some Qt releases
        QList<QGlyphRun> runy;
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine linia = l->lineAt(i);
            runy += linia.glyphRuns(linia.textStart(), linia.textLength());
        }
        bool zero = false;
        for (const QGlyphRun& run : runy)
            zero = zero || run.glyphIndexes().contains(0u);
        if (!zero)
            continue;
        // the block has a missing box: name the characters none of its fonts has
        const QList<uint> znaki = b.text().toUcs4();
        for (uint c : znaki) {
            if (QChar::isSpace(c))
                continue;
            bool jest = false;
            for (const QGlyphRun& run : runy)
                jest = jest || run.rawFont().supportsCharacter(c);
            if (!jest)
                brak.insert(c);
        }
    }
    QString out;
    for (char32_t c : brak)
        out += QString::fromUcs4(&c, 1);
    return out;
}

// Air between paragraphs and around headings, a little more leading than the font's own.
void Rozstaw(QTextDocument& doc)
{
    QTextCursor c(&doc);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat f = b.blockFormat();
        if (f.headingLevel() > 0) {
            f.setTopMargin(f.headingLevel() == 1 ? 0 : 12);
            f.setBottomMargin(6);
        } else if (f.nonBreakableLines() || f.hasProperty(QTextFormat::BlockCodeFence)) {
            f.setBottomMargin(0);  // the lines of a code block stand together
        } else {
            f.setBottomMargin(b.textList() ? 3 : 6);
            f.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
        }
        c.setPosition(b.position());
        c.setBlockFormat(f);
    }
}

// Qt's note that XDG_RUNTIME_DIR is unset says nothing about the document: a build log stays quiet.
void Komunikaty(QtMsgType typ, const QMessageLogContext& kontekst, const QString& tekst)
{
    if (tekst.startsWith(QStringLiteral("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qFormatLogMessage(typ, kontekst, tekst).toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv)
{
    // a build step: no display is needed nor wanted
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Komunikaty);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        Blad(QStringLiteral("użycie: mkpomoc <źródło.md> <dokument.pdf>"));
        return 2;
    }
    const QString zrodlo = args[1];
    const QString wynik = args[2];

    QFile plik(zrodlo);
    if (!plik.open(QIODevice::ReadOnly)) {
        Blad(zrodlo + QStringLiteral(": nie można odczytać"));
        return 1;
    }
    const QByteArray bajty = plik.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString tekst = utf8(bajty);
    if (utf8.hasError()) {
        Blad(zrodlo + QStringLiteral(": tekst nie jest w UTF-8"));
        return 1;
    }

    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("FreeSans"), QStringLiteral("Noto Sans")});
    font.setPointSizeF(10.5);
    if (QFontDatabase::families().isEmpty()) {
        Blad(QStringLiteral("brak czcionek systemowych (zainstaluj fonts-dejavu-core: "
                            "scripts/install-deps)"));
        return 1;
    }

    QTextDocument doc;
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setMarkdown(tekst, QTextDocument::MarkdownDialectGitHub);
    if (doc.isEmpty()) {
        Blad(zrodlo + QStringLiteral(": pusty tekst"));
        return 1;
    }
    Rozstaw(doc);
    const QString brak = BrakujaceZnaki(doc);
    if (!brak.isEmpty()) {
        Blad(zrodlo + QStringLiteral(": brak glifów dla znaków \"") + brak +
             QStringLiteral("\" w czcionce ") + QFontInfo(font).family() +
             QStringLiteral(" (zainstaluj fonts-dejavu-core: scripts/install-deps)"));
        return 1;
    }

    // the first heading is the document's title
    QString tytul = QFileInfo(zrodlo).completeBaseName();
    for (const QString& linia : tekst.split(u'\n')) {
        if (linia.startsWith(u'#')) {
            tytul = linia.mid(linia.indexOf(u' ') + 1).trimmed();
            break;
        }
    }

    // printed beside the output, then put in its place: a failed run leaves the old document
    const QString tymczasowy = wynik + QStringLiteral(".tmp");
    {
        QPdfWriter pdf(tymczasowy);
        pdf.setTitle(tytul);
        pdf.setCreator(QStringLiteral("mkpomoc"));
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        // an unpaginated document prints with margins of 2 cm and the page number below
        doc.print(&pdf);
    }
    QFile::remove(wynik);
    if (!QFile::rename(tymczasowy, wynik)) {
        QFile::remove(tymczasowy);
        Blad(wynik + QStringLiteral(": nie można zapisać"));
        return 1;
    }
    return 0;
}
