// SPDX-License-Identifier: MIT
// Loaded into the real, installed program through Qt's QT_LOAD_TESTABILITY
// hook, so a package can be checked without a build of its own: once the
// frame is exposed, it prints what a desktop sees of it and ends the program.
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

class FrameProbe final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow()
            && widget->objectName() == u"frmMDI" && !m_frame) {
            m_frame = widget;
            auto* poll = new QTimer(this);
            connect(poll, &QTimer::timeout, this, &FrameProbe::reportWhenExposed);
            poll->start(10);
        }
        return false;
    }

private:
    void reportWhenExposed()
    {
        const QWindow* window = m_frame->windowHandle();
        if (!window || !window->isExposed())
            return;
        const QString line = QStringLiteral("frame %1 title '%2' desktop '%3' icon %4 size %5x%6\n")
                                 .arg(m_frame->objectName(), m_frame->windowTitle(), QGuiApplication::desktopFileName(),
                                      m_frame->windowIcon().isNull() ? QStringLiteral("none") : QStringLiteral("set"))
                                 .arg(m_frame->width())
                                 .arg(m_frame->height());
        std::fputs(line.toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QWidget* m_frame = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT void qt_testability_init()
{
    qApp->installEventFilter(new FrameProbe(qApp));
}
