#include "platform/desktop/quit_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/eventfd.h>

namespace {
int signalled = -1;
}

void quitOnSignals()
{
    // A handler may do next to nothing, so it only wakes the event loop.
    signalled = ::eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(signalled, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::exit(EXIT_SUCCESS);
    });
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { ::eventfd_write(signalled, 1); });
}
