// SPDX-License-Identifier: MIT
// The floor that plain Qt sets: a main window of Pelvaro's shape written the
// ordinary way, with one fixed calculator child open at start. With --empty
// it starts as Pelvaro does, with the menus and an empty workspace, and
// Calculate > Model opens the child. With --floor it shows only what any
// window with text costs: a bare window and one label.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cstring>

namespace {

// Pelvaro's tables are in twips; these are the same rectangles in pixels.
QRect at(int left, int top, int width, int height) { return {left / 11, top / 11, width / 11, height / 11}; }

// Builds the calculator in a client widget that owns its controls, directly or through the group
// boxes, and hands it to the area in a window of its own. The returned pointer is valid only until
// that window is closed, since closing deletes it.
QMdiSubWindow* addCalculator(QMdiArea* area)
{
    auto* client = new QWidget;
    client->setFixedSize(at(0, 0, 6135, 2460).size());

    auto* subject = new QGroupBox(QStringLiteral("&Subject Size"), client);
    subject->setGeometry(at(120, 0, 1935, 1815));
    auto* size = new QLineEdit(subject);
    size->setGeometry(at(120, 360, 1695, 285));
    // The order meters, centimeters, feet, inches must match toCentimeters in the compute handler,
    // which uses a button's index to look up its factor.
    std::array<QRadioButton*, 4> units {};
    const std::array names {QStringLiteral("meters"), QStringLiteral("centimeters"), QStringLiteral("feet"),
                            QStringLiteral("inches")};
    for (int i = 0; i < 4; ++i) {
        units[i] = new QRadioButton(names[i], subject);
        // Integer division in at() puts the rows at 65, 87, 109 and 130 pixels, so the gaps are
        // 22, 22 and 21.
        units[i]->setGeometry(at(120, 720 + 240 * i, 1215, 255));
    }
    // Radio buttons with the same parent exclude each other, so once one is checked, one stays
    // checked.
    units[0]->setChecked(true);

    auto* scaleBox = new QGroupBox(QStringLiteral("&Model Scale"), client);
    scaleBox->setGeometry(at(2160, 0, 1335, 1815));
    auto* oneTo = new QLabel(QStringLiteral("1/"), scaleBox);
    oneTo->setGeometry(at(120, 480, 255, 255));
    auto* scale = new QLineEdit(scaleBox);
    scale->setGeometry(at(360, 480, 855, 285));

    auto* metric = new QCheckBox(QStringLiteral("&Display result in metric"), client);
    metric->setGeometry(at(120, 1920, 2055, 255));
    metric->setChecked(true);
    auto* smaller = new QCheckBox(QStringLiteral("Su&bject is smaller than Model"), client);
    smaller->setGeometry(at(120, 2160, 2535, 255));

    auto* compute = new QPushButton(QStringLiteral("&Compute Model"), client);
    compute->setGeometry(at(4320, 240, 1455, 375));
    auto* reset = new QPushButton(QStringLiteral("R&eset"), client);
    reset->setGeometry(at(4320, 720, 1455, 375));
    auto* heading = new QLabel(QStringLiteral("The Model's Size is:"), client);
    heading->setGeometry(at(4162, 1200, 1410, 195));
    std::array<QLabel*, 2> results {new QLabel(client), new QLabel(client)};
    results[0]->setGeometry(at(3720, 1560, 2295, 255));
    results[1]->setGeometry(at(3720, 2040, 2295, 255));
    for (QLabel* line : results)
        line->setAlignment(Qt::AlignCenter);

    // The lambda copies the pointers, not the widgets. With client as context, the connection ends
    // when client is destroyed, so the handler does not outlive the controls it reads.
    QObject::connect(compute, &QPushButton::clicked, client, [=] {
        static constexpr std::array toCentimeters {100.0, 1.0, 30.48, 2.54};
        int unit = 0;
        // Stops at index 3 without testing it: if none of the first three is checked, the unit is
        // inches, and the index stays within the table.
        while (unit < 3 && !units[unit]->isChecked())
            ++unit;
        const double factor = scale->text().toDouble();
        // The model size is held in centimeters. Size 10 in meters at scale 72 gives 10 * 100 / 72
        // = 13.89, shown as 0.14 meters and 13.89 centimeters; with the smaller box checked it is
        // multiplied instead, giving 72000.
        const double model = size->text().toDouble() * toCentimeters[unit]
                             * (smaller->isChecked() ? factor : 1.0 / factor);
        if (metric->isChecked()) {
            results[0]->setText(QString::number(model / 100.0, 'f', 2) + QStringLiteral(" meters"));
            results[1]->setText(QString::number(model, 'f', 2) + QStringLiteral(" centimeters"));
        } else {
            results[0]->setText(QString::number(model / 30.48, 'f', 2) + QStringLiteral(" feet"));
            results[1]->setText(QString::number(model / 2.54, 'f', 2) + QStringLiteral(" inches"));
        }
    });
    QObject::connect(reset, &QPushButton::clicked, client, [=] {
        size->clear();
        scale->clear();
        // Checking meters also unchecks whichever unit was chosen.
        units[0]->setChecked(true);
        metric->setChecked(true);
        smaller->setChecked(false);
        results[0]->clear();
        results[1]->clear();
    });

    // The area wraps client in a new subwindow, which takes ownership of it. CustomizeWindowHint
    // drops the default decorations, leaving a title and a close button.
    QMdiSubWindow* window = area->addSubWindow(client, Qt::SubWindow | Qt::CustomizeWindowHint
                                                           | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QStringLiteral("Model"));
    // Closing deletes the window with client and its controls, so the area's list is empty again
    // and the Model command can build a fresh one.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    size->setFocus();
    return window;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Read after QApplication is built, because it removes the options it knows from argc and
    // argv. Only the first remaining argument counts.
    const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
    // Returns from its own event loop before any menu or workspace is created.
    if (argc > 1 && std::strcmp(argv[1], "--floor") == 0) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Baseline"));
        auto* text = new QLabel(QStringLiteral("Baseline"), &window);
        text->move(10, 10);
        window.resize(at(0, 0, 6285, 3195).size());
        window.show();
        return QApplication::exec();
    }

    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Baseline"));
    auto* area = new QMdiArea(&frame);
    frame.setCentralWidget(area);

    QMenu* file = frame.menuBar()->addMenu(QStringLiteral("&File"));
    QObject::connect(file->addAction(QStringLiteral("E&xit")), &QAction::triggered, &frame, &QWidget::close);
    QMenu* calculate = frame.menuBar()->addMenu(QStringLiteral("&Calculate"));
    QObject::connect(calculate->addAction(QStringLiteral("&Model")), &QAction::triggered, area, [area] {
        // Allows one calculator at a time; choosing Model while one is open does nothing.
        if (area->subWindowList().isEmpty())
            addCalculator(area);
    });
    // These commands open nothing here, they just close the open child.
    for (const QString& name : {QStringLiteral("&Scale"), QStringLiteral("S&ubject"), QStringLiteral("Scale C&onversion")})
        QObject::connect(calculate->addAction(name), &QAction::triggered, area, &QMdiArea::closeAllSubWindows);
    QMenu* about = frame.menuBar()->addMenu(QStringLiteral("&About"));
    about->addAction(QStringLiteral("&Instructions"));
    QObject::connect(about->addAction(QStringLiteral("P&elvaro")), &QAction::triggered, area, &QMdiArea::closeAllSubWindows);

    if (!empty)
        addCalculator(area);
    // The frame's size includes the menu bar, so its height is added to leave 571 by 290 pixels
    // for the workspace. The hint is read after the menus are filled, as it depends on them.
    frame.resize(at(0, 0, 6285, 3195).size() + QSize(0, frame.menuBar()->sizeHint().height()));
    frame.show();
    return QApplication::exec();
}
