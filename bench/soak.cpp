// SPDX-License-Identifier: MIT
// Memory soak on the real frame: every child window opened and closed in
// turn, then thousands of compute clicks with changing entries, a failed
// check among them with its box dismissed. Samples VmRSS and RssAnon every
// 50 cycles and prints the growth after the first sample.
//
//   pelvaro_soak [--cycles N] [--clicks N] [--samples FILE] [--hold]
//
// --hold ends the process right after the window cycles, frame still open,
// so that a heap profiler lists what the frame holds then as not freed.
#include "windows/frmMDI.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

constexpr int sampleEvery = 50;

struct Memory {
    long rss = -1;
    long anon = -1;
};

Memory memoryNow()
{
    Memory memory;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return memory;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const auto value = [&line](const char* name) { return line.mid(int(std::strlen(name))).trimmed().split(' ').value(0).toLong(); };
        if (line.startsWith("VmRSS:"))
            memory.rss = value("VmRSS:");
        else if (line.startsWith("RssAnon:"))
            memory.anon = value("RssAnon:");
    }
    return memory;
}

class Soak final {
public:
    Soak(int cycles, int clicks, std::FILE* samples, bool hold)
        : m_cycles(cycles)
        , m_clicks(clicks)
        , m_samples(samples)
        , m_hold(hold)
    {
        m_frame.show();
    }

    void start() { next([this] { windows(1); }); }

private:
    // Each step in its own turn of the event loop, so windows paint, close
    // and are deleted as they would be between a user's clicks.
    void next(std::function<void()> step) { QTimer::singleShot(0, &m_frame, std::move(step)); }

    void trigger(const char* name) { m_frame.findChild<QAction*>(QString::fromLatin1(name))->trigger(); }

    void sample(const char* phase, int cycle, Memory& first)
    {
        const Memory now = memoryNow();
        std::fprintf(m_samples, "%s %d %ld %ld\n", phase, cycle, now.rss, now.anon);
        if (cycle == sampleEvery)
            first = now;
        if (cycle % sampleEvery == 0)
            m_last = now;
    }

    void windows(int cycle)
    {
        static constexpr const char* commands[] = {"mnuModel", "mnuSubject", "mnuScale", "mnuConversion", "mnuPelvaro"};
        auto step = std::make_shared<int>(0);
        auto run = std::make_shared<std::function<void()>>();
        *run = [this, cycle, step, run] {
            const int i = (*step)++;
            if (i < 5) {
                trigger(commands[i]);
            } else if (i == 5) {
                trigger("mnuInstructions");
            } else if (i == 6) {
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (window->objectName() == u"frmInstructions")
                        window->close();
                m_frame.mdiArea()->closeAllSubWindows();
            } else {
                if (cycle % sampleEvery == 0)
                    sample("windows", cycle, m_windowsFirst);
                if (cycle % sampleEvery == 0 && cycle == m_cycles)
                    report("windows", m_windowsFirst);
                if (cycle < m_cycles) {
                    next([this, cycle] { windows(cycle + 1); });
                } else if (m_hold) {
                    std::fflush(nullptr);
                    std::_Exit(0);
                } else {
                    next([this] { clicksStart(); });
                }
                return;
            }
            next(*run);
        };
        next(*run);
    }

    void clicksStart()
    {
        trigger("mnuModel");
        m_size = m_frame.findChild<QLineEdit*>(QStringLiteral("txtSubjectSize"));
        m_scale = m_frame.findChild<QLineEdit*>(QStringLiteral("txtScale"));
        m_button = m_frame.findChild<QPushButton*>(QStringLiteral("cmdCalcModel"));
        next([this] { click(1); });
    }

    void click(int n)
    {
        // The first failed check comes before the first sample, so that what
        // a first message box sets up once is not counted as growth.
        const bool fails = n % 1000 == 25;
        m_size->setText(fails ? QStringLiteral("1x") : QString::number(1 + n % 997));
        m_scale->setText(QString::number(12 + n % 200));
        if (fails)
            dismissBox();
        QTest::mouseClick(m_button, Qt::LeftButton);
        if (n % sampleEvery == 0)
            sample("clicks", n, m_clicksFirst);
        if (n < m_clicks) {
            next([this, n] { click(n + 1); });
        } else {
            report("clicks", m_clicksFirst);
            if (m_boxes != m_clicks / 1000)
                std::fprintf(stderr, "pelvaro_soak: %d message boxes for %d failed checks\n", m_boxes, m_clicks / 1000);
            m_frame.close();
        }
    }

    // Closes the message box once it is up, as a user's OK would.
    void dismissBox()
    {
        QTimer::singleShot(1, &m_frame, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++m_boxes;
                box->button(QMessageBox::Ok)->click();
            } else {
                dismissBox();
            }
        });
    }

    void report(const char* phase, const Memory& first) const
    {
        std::printf("%s_rss_growth_kib %ld\n", phase, m_last.rss - first.rss);
        std::printf("%s_anon_growth_kib %ld\n", phase, m_last.anon - first.anon);
        std::printf("%s_rss_end_kib %ld\n", phase, m_last.rss);
        std::fflush(stdout);
    }

    int m_cycles;
    int m_clicks;
    std::FILE* m_samples;
    bool m_hold;
    pelvaro::frmMDI m_frame;
    QLineEdit* m_size = nullptr;
    QLineEdit* m_scale = nullptr;
    QPushButton* m_button = nullptr;
    Memory m_windowsFirst;
    Memory m_clicksFirst;
    Memory m_last;
    int m_boxes = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int cycles = 500;
    int clicks = 20000;
    std::FILE* samples = stderr;
    bool hold = false;
    bool usage = false;
    for (int i = 1; i < argc; ++i) {
        const bool valued = i + 1 < argc;
        if (std::strcmp(argv[i], "--hold") == 0)
            hold = true;
        else if (valued && std::strcmp(argv[i], "--cycles") == 0)
            cycles = std::atoi(argv[++i]);
        else if (valued && std::strcmp(argv[i], "--clicks") == 0)
            clicks = std::atoi(argv[++i]);
        else if (valued && std::strcmp(argv[i], "--samples") == 0)
            samples = std::fopen(argv[++i], "w");
        else
            usage = true;
    }
    if (usage || !samples || cycles < sampleEvery || clicks < sampleEvery) {
        std::fputs("usage: pelvaro_soak [--cycles N] [--clicks N] [--samples FILE] [--hold] (N at least 50)\n", stderr);
        return 2;
    }
    Soak soak(cycles, clicks, samples, hold);
    soak.start();
    return QApplication::exec();
}
