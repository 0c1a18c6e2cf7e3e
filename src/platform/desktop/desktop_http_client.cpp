/*
 * Sends web requests through Qt and gives each answer as a future. Each accepted request gets a
 * Transfer, which gathers the bytes in memory or in a temporary file as they arrive. Every failure
 * goes through one method that notes the reason and aborts the reply, and the end of the reply
 * then settles the future. A file that arrived whole is first committed in the background.
 */
#include "platform/desktop/desktop_http_client.h"

#include "engine/background_work.h"
#include "engine/routine.h"

#include <QNetworkReply>
#include <QSaveFile>

namespace {
constexpr std::chrono::milliseconds longestSilence = 30s;
constexpr qint64 largestBodyInMemory = 32 << 20;
constexpr qint64 largestFile = 256 << 20;
constexpr int statusOk = 200;

/// One request under way. It is a child of its reply.
class Transfer : public QObject {
public:
    // A file that cannot be opened is not reported here but when the first bytes are taken, or at
    // the end.
    Transfer(QNetworkReply* reply, const HttpRequest& request) : QObject(reply), m_reply(reply)
    {
        connect(reply, &QNetworkReply::readyRead, this, &Transfer::takeBytes);
        connect(reply, &QNetworkReply::finished, this, &Transfer::finish);
        if (!request.saveTo.isEmpty()) {
            m_file = std::make_unique<QSaveFile>(request.saveTo);
            m_file->open(QIODevice::WriteOnly);
        }
        // This limits the whole request, while the transfer time-out set in send limits only a
        // silence. An answer that trickles in for minutes passes the latter.
        if (request.timeout > 0s)
            startRoutine(this, giveUpAfter(request.timeout));
    }

    // To be called once, since a promise gives out its future a single time.
    std::future<HttpResponse> result() { return m_result.get_future(); }

private:
    Routine giveUpAfter(Seconds timeout)
    {
        co_await waitUnscaled(timeout);
        fail("Request timeout");
    }

    void fail(const QString& error)
    {
        // The first reason stays. After a time-out, the abort makes the reply report a
        // cancellation as well, which must not replace "Request timeout".
        if (m_response.succeeded())
            m_response.error = error;
        // Aborting makes the reply emit its finished signal, which leads to finish.
        if (m_reply->isRunning())
            m_reply->abort();
    }

    void takeBytes()
    {
        const QByteArray bytes = m_reply->isOpen() ? m_reply->readAll() : QByteArray();
        if (!m_file)
            m_response.body += bytes;
        else if (!m_file->isOpen() || m_file->write(bytes) != bytes.size())
            fail(m_file->errorString());
        // Checked after each portion, so the limit can be exceeded by no more than the last one:
        // 32 MiB in memory, 256 MiB in a file.
        if (m_response.body.size() > largestBodyInMemory || (m_file && m_file->pos() > largestFile))
            fail("The answer is too large");
    }

    void finish()
    {
        // m_work is emptied at the end of this method, so a later call does nothing and the
        // promise is not used twice.
        if (!m_work)
            return;
        // Takes what arrived after the last readyRead, before the outcome is judged.
        takeBytes();
        m_response.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        for (const auto& [name, value] : m_reply->rawHeaderPairs())
            m_response.headers.insert(name.toLower(), value);
        if (m_reply->error() != QNetworkReply::NoError)
            fail(m_reply->errorString());
        // Keeps an error page, or an answer without content such as a 204, from being saved as the
        // file.
        if (m_file && m_response.status != statusOk)
            fail(QString("An answer with status %1 holds no file").arg(m_response.status));
        stopRoutines(this);
        if (m_file && m_response.succeeded()) {
            commitInBackground();
        } else {
            // Dropping a QSaveFile without a commit discards what was written and leaves an
            // existing file at the target as it was.
            m_file.reset();
            m_result.set_value(m_response);
        }
        // Comes after the last use of the promise. Deleting the reply deletes this object too, its
        // child, and must wait until the signal has returned.
        m_work.reset();
        m_reply->deleteLater();
    }

    /// Committing waits until the whole file is on the disk.
    void commitInBackground()
    {
        // Frees the file from this thread, so that the worker may use and destroy it.
        m_file->moveToThread(nullptr);
        inBackground(
            [file = std::move(m_file), response = m_response, result = std::move(m_result)]() mutable {
                if (!file->flush() || !file->commit())
                    response.error = file->errorString();
                // The file is gone before the result is set, so whoever waits for the result finds
                // it closed.
                file.reset();
                result.set_value(response);
            });
    }

    QNetworkReply* m_reply;
    std::optional<BackgroundWork> m_work{std::in_place};
    std::unique_ptr<QSaveFile> m_file;
    HttpResponse m_response;
    std::promise<HttpResponse> m_result;
};
} // namespace

std::future<HttpResponse> DesktopHttpClient::send(const HttpRequest& request)
{
    // Addresses also come from servers, and Qt would read a local file as readily as a page.
    if (request.url.scheme() != "http" && request.url.scheme() != "https") {
        HttpResponse refusal;
        refusal.error = QString("Not a web address: \"%1\"").arg(request.url.toString());
        return readyFuture(refusal);
    }
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest outgoing(request.url);
    outgoing.setTransferTimeout(int(longestSilence.count()));
    for (const auto& [name, value] : request.headers.asKeyValueRange())
        outgoing.setRawHeader(name, value);
    const bool isHead = request.method == HttpRequest::Method::Head;
    QNetworkReply* reply = isHead ? m_network->head(outgoing) : m_network->get(outgoing);
    return (new Transfer(reply, request))->result();
}
