// SPDX-License-Identifier: MIT
// Every text of every window stays legible, 4.5:1 or more against what is
// behind it, under a light, a dark and a high-contrast palette; a fixed
// colour brings its partner along, and a light palette shows what it
// always did.
#include "guiSupport.h"
#include "windows/contrast.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// Asks the style instead of reading QApplication::palette(), which may hold whatever a test has
// just set.
QPalette lightPalette() { return QApplication::style()->standardPalette(); }

// setColor without a colour group sets active, inactive and disabled together, so disabled text is
// measured in the same colour as enabled text. Roles not named here keep what a
// default-constructed palette has.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x23, 0x23, 0x23), text(0xee, 0xee, 0xee);
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Mid, QPalette::Dark})
        p.setColor(role, window);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        p.setColor(role, text);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// Text and panels are pure white and black, a pair that gives 21:1, so a weak result under this
// palette points to a colour that did not come from the palette's text and background roles.
QPalette highContrastPalette()
{
    QPalette p;
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase, QPalette::Dark})
        p.setColor(role, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText, QPalette::Light})
        p.setColor(role, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// The colour a widget's text is drawn in and the colour under it: its own
// panel for a box or button, else the nearest ancestor that paints one.
QColor behind(const QWidget* widget)
{
    // Base and Button are answered from the widget's own palette even without autoFillBackground,
    // since the style paints those panels for line edits and push buttons.
    const QPalette::ColorRole own = widget->backgroundRole();
    if (own == QPalette::Base || own == QPalette::Button)
        return widget->palette().color(own);
    // Starts at the widget itself, and takes the colour from the palette of whichever widget does
    // the filling, so a panel with a palette of its own counts.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    return widget->palette().color(QPalette::Window);
}

// One measured pair. The object name is carried along so that a failure can say which control it
// was.
struct Text {
    QString name;
    QColor foreground;
    QColor background;
};

// Every widget that shows text, in `window` and below.
QList<Text> textsOf(const QWidget* window)
{
    QList<Text> texts;
    // findChildren goes down through all levels but leaves out `window` itself.
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // isVisible() is also false when an ancestor is hidden, so text on a hidden panel is not
        // measured.
        if (!w->isVisible())
            continue;
        if (const auto* edit = qobject_cast<const QPlainTextEdit*>(w)) {
            // The first fragment stands for the whole document. A foreground set in its format
            // overrides the palette. Without the hasProperty check an unset one would read as
            // black, although the editor draws such text in the palette's Text colour.
            const QTextCharFormat format = edit->document()->firstBlock().begin().fragment().charFormat();
            const QColor fg = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                               : edit->palette().color(QPalette::Text);
            texts.append({w->objectName(), fg, edit->viewport()->palette().color(QPalette::Base)});
            continue;
        }
        // Labels and group boxes count when they have text, as a label with just a picture has
        // nothing to read. Buttons, line edits and menu bars count even when empty. The
        // static_casts run after the qobject_cast beside them has matched.
        const bool hasText = (qobject_cast<const QLabel*>(w) && !static_cast<const QLabel*>(w)->text().isEmpty())
            || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
            || (qobject_cast<const QGroupBox*>(w) && !static_cast<const QGroupBox*>(w)->title().isEmpty())
            || qobject_cast<const QMenuBar*>(w);
        if (hasText)
            texts.append({w->objectName(), w->palette().color(w->foregroundRole()), behind(w)});
    }
    return texts;
}

} // namespace

// The palette belongs to the whole application, so each test sets its own before it builds a
// Frame, and init() and cleanup() save and restore it around every test and data row.
class tst_contrast final : public QObject {
    Q_OBJECT

private slots:
    void init() { m_saved = QApplication::palette(); }
    void cleanup()
    {
        QApplication::setPalette(m_saved);
        // Windows deleted later need the event loop to go away. One left over would also receive
        // the next row's palette.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void contrast_of_numbers();
    void every_text_is_legible_data();
    void every_text_is_legible();
    void a_light_palette_keeps_todays_colours();
    void a_theme_changed_while_open_is_followed();

private:
    QPalette m_saved;
};

void tst_contrast::contrast_of_numbers()
{
    // Scaled by 100 and rounded, this compares to two decimals: 21.00 becomes 2100.
    QCOMPARE(qRound(contrastRatio(Qt::black, Qt::white) * 100), 2100);
    QCOMPARE(contrastRatio(Qt::blue, Qt::blue), 1.0);
    // Blue on the usual light grey, and on a dark window.
    QVERIFY(contrastRatio(QColor(0, 0, 255), QColor(0xef, 0xef, 0xef)) > 7.0);
    QVERIFY(contrastRatio(QColor(0, 0, 255), QColor(0x35, 0x35, 0x35)) < 1.6);
    // Blue on this grey is under 1.6:1 while 4.5:1 is asked for, so legibleOn has to return
    // another colour here.
    const QColor lifted = legibleOn(QColor(0, 0, 255), QColor(0x35, 0x35, 0x35));
    QVERIFY(contrastRatio(lifted, QColor(0x35, 0x35, 0x35)) >= legibleContrast);
    // The least lift that does: a shade darker falls short.
    QVERIFY(contrastRatio(lifted.darker(103), QColor(0x35, 0x35, 0x35)) < legibleContrast);
    // Hue 240 is pure blue: the lift may change the lightness but not the hue. A colour that is
    // legible already, such as black on white, comes back as it was.
    QCOMPARE(lifted.hslHue(), 240);
    QCOMPARE(legibleOn(Qt::black, Qt::white), QColor(Qt::black));
}

void tst_contrast::every_text_is_legible_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << lightPalette();
    QTest::newRow("dark") << darkPalette();
    QTest::newRow("high contrast") << highContrastPalette();
}

void tst_contrast::every_text_is_legible()
{
    QFETCH(QPalette, palette);
    // Set before the frame exists, so the windows are built under this palette. Switching it under
    // an open window is tested separately.
    QApplication::setPalette(palette);
    Frame frame;
    MessageRecorder recorder;
    frame.trigger(u"mnuInstructions"_qs);
    // Gathers the weak texts instead of stopping at the first, so one run lists them all in the
    // final message.
    QStringList weak;
    int checked = 0;
    const auto measure = [&](const QWidget* window, const QString& where) {
        for (const Text& text : textsOf(window)) {
            ++checked;
            const double ratio = contrastRatio(text.foreground, text.background);
            if (ratio < legibleContrast)
                weak << u"%1 %2: %3 on %4, %5:1"_qs.arg(where, text.name, text.foreground.name(), text.background.name())
                            .arg(ratio, 0, 'f', 2);
            if (text.name == u"lblKestrune"_qs || text.name == u"txtInstructions"_qs)
                qInfo("%s: %s on %s, %.2f:1", qPrintable(text.name), qPrintable(text.foreground.name()),
                      qPrintable(text.background.name()), ratio);
        }
    };
    for (const QWidget* window : openInstructions())
        measure(window, u"frmInstructions"_qs);
    // Measures the whole frame after each child is opened, so the frame's own texts are counted
    // again every time. `checked` is a number of measurements, not of distinct texts.
    for (const ChildCommand& command : childCommands) {
        QMdiSubWindow* child = frame.open(command.command, command.window);
        measure(frame.window.get(), command.window);
        QVERIFY(child);
    }
    // Without this floor the test would also pass if textsOf found nothing, since `weak` would
    // then be empty too.
    QVERIFY(checked > 40);
    QVERIFY2(weak.isEmpty(), qPrintable(weak.join(u"\n"_qs)));
}

void tst_contrast::a_light_palette_keeps_todays_colours()
{
    QApplication::setPalette(lightPalette());
    Frame frame;
    frame.trigger(u"mnuInstructions"_qs);
    auto* about = frame.open(u"mnuPelvaro"_qs, u"frmAbout"_qs);
    QCOMPARE(find(about, u"lblKestrune"_qs)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    const auto* edit = find<QPlainTextEdit>(openInstructions().value(0), u"txtInstructions"_qs);
    QCOMPARE(edit->viewport()->palette().color(QPalette::Base), QColor(192, 192, 192));
    // Confirms what the loop below relies on: the light palette's text is black. The loop visits
    // every fragment of every block, where textsOf samples the first.
    QCOMPARE(lightPalette().color(QPalette::Text), QColor(Qt::black));
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            QCOMPARE(it.fragment().charFormat().foreground().color(), QColor(Qt::black));
}

void tst_contrast::a_theme_changed_while_open_is_followed()
{
    QApplication::setPalette(lightPalette());
    Frame frame;
    auto* about = frame.open(u"mnuPelvaro"_qs, u"frmAbout"_qs);
    const QWidget* label = find(about, u"lblKestrune"_qs);
    QApplication::setPalette(darkPalette());
    // Retried because the label may take up the new palette only once events have been processed.
    QTRY_VERIFY(contrastRatio(label->palette().color(QPalette::WindowText), label->palette().color(QPalette::Window))
                >= legibleContrast);
    // Going back must give exactly the original blue, which holds only if the colour is worked out
    // from that blue again and not from the lifted one.
    QApplication::setPalette(lightPalette());
    QTRY_COMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

QTEST_MAIN(tst_contrast)
#include "tst_contrast.moc"
