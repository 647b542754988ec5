// SPDX-License-Identifier: MIT
// Inside the process: from a click on the Model window's compute button to
// its result captions set, the display choice flipped each time so that
// every click writes new captions.
#include "windows/frmMDI.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace pelvaro {

class BenchClick final : public QObject {
    Q_OBJECT

private slots:
    void compute_click_sets_the_captions();
};

void BenchClick::compute_click_sets_the_captions()
{
    frmMDI frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.findChild<QAction*>(QStringLiteral("mnuModel"))->trigger();
    auto* size = frame.findChild<QLineEdit*>(QStringLiteral("txtSubjectSize"));
    auto* scale = frame.findChild<QLineEdit*>(QStringLiteral("txtScale"));
    auto* metric = frame.findChild<QCheckBox*>(QStringLiteral("chkMetric"));
    auto* button = frame.findChild<QPushButton*>(QStringLiteral("cmdCalcModel"));
    auto* line = frame.findChild<QLabel*>(QStringLiteral("lblModelResult(0)"));
    QVERIFY(size && scale && metric && button && line);
    QTest::keyClicks(size, QStringLiteral("10"));
    QTest::keyClicks(scale, QStringLiteral("72"));

    QString previous;
    QBENCHMARK {
        metric->toggle();
        QTest::mouseClick(button, Qt::LeftButton);
        if (line->text() == previous)
            QFAIL("the click set no new caption");
        previous = line->text();
    }
    frame.close();
}

} // namespace pelvaro

QTEST_MAIN(pelvaro::BenchClick)
#include "bench_click.moc"
