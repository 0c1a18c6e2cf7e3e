#include "core/services/timer_controller.h"

#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/platform.h"
#include "platform/settings.h"

#include <QPointer>
#include <QScopeGuard>

namespace {
constexpr int mostRetries = 3;

/// Invalid for a text in any other form.
QDateTime parseHttpDate(const QString& text)
{
    // Date and time apart: together Qt reads them as local time, in which some moments do not exist.
    constexpr int dateLength = 16;
    const QDate date = QLocale::c().toDate(text.left(dateLength), "ddd, dd MMM yyyy");
    const QTime time = QLocale::c().toTime(text.mid(dateLength), " HH:mm:ss 'GMT'");
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}
} // namespace

Routine TimerController::GetCurrentDate()
{
    // Others await it too, and their routines may end after this component.
    ++m_askings;
    const auto done = qScopeGuard([self = QPointer(this)] {
        if (self)
            --self->m_askings;
    });
    do {
        Log::info(QString(" GetCurrentDate %1").arg(tryingCount));
        while (!platform().device->isInternetReachable())
            co_await nextFrame();
        ++tryingCount;
        co_await GetNistTime();
    } while (currentDate.isNull() && tryingCount <= mostRetries);

    if (!currentDate.isNull())
        tryingCount = 0;
}

Routine TimerController::GetNistTime()
{
    const HttpRequest request{.url = platform().settings->url("date.url")};
    const HttpResponse response = co_await platform().http->send(request);

    const QString header = response.headers.value("date");
    if (!response.headers.contains("date"))
        currentDate = {};
    else if (const QDateTime moment = parseHttpDate(header); moment.isValid())
        currentDate = moment.toLocalTime();
    else
        Log::error(QString("The date header \"%1\" cannot be read").arg(header));

    if (!response.succeeded())
        Log::error(response.error);
}
