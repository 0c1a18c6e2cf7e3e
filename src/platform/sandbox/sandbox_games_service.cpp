/*
 * Plays a games service with test accounts and a leaderboard file in the cloud folder. signIn()
 * needs activate() first, and reportScore() needs a sign-in; otherwise both resolve at once with a
 * failure. The chosen account is remembered in a file apart from the scores, so a later run can
 * sign in without a sheet. Scores are written in the background, and showLeaderboard() reads the
 * file anew for each showing.
 */
#include "platform/sandbox/sandbox_games_service.h"

#include "platform/files.h"
#include "platform/sandbox/sandbox.h"
#include "platform/sandbox/sandbox_cloud.h"
#include "platform/sandbox/test_accounts.h"

#include <QJsonDocument>
#include <QMutex>

namespace {
/// {"<leaderboard>": {"<account>": score}}
QJsonObject readBoards(const QString& file)
{
    // A file that cannot be read counts as having no boards, so callers need no error path.
    return Files::readJsonObject(file).value_or(QJsonObject());
}

bool keepBestScore(const QString& file, const QString& leaderboardId, const QString& account, qint64 score)
{
    // Reports run in the background and may overlap. The lock spans reading, changing and writing,
    // since two reports that read the same old file would otherwise each write it back and one
    // score would be lost. Being static, it covers every file and every instance.
    static QMutex oneAtATime;
    const QMutexLocker lock(&oneAtATime);
    QJsonObject boards = readBoards(file);
    QJsonObject board = boards.value(leaderboardId).toObject();
    // An account without a score reads as 0. With 500 stored, a report of 300 leaves 500 and one
    // of 700 replaces it; a first report below zero is stored as 0.
    board[account] = std::max(score, board.value(account).toInteger());
    boards[leaderboardId] = board;
    return Files::write(file, QJsonDocument(boards).toJson());
}
} // namespace

SandboxGamesService::SandboxGamesService(Sandbox& sandbox, SandboxScreen& screen)
    : m_sandbox(sandbox), m_screen(screen), m_account(sandbox.filePath("games.json"))
{
}

QString SandboxGamesService::userName() const
{
    return m_isSignedIn ? TestAccounts::nameOf(m_account.id()) : QString();
}

std::future<GamesService::SignInResult> SandboxGamesService::signIn(SignIn manner)
{
    const Behaviour behaviour = m_sandbox.behaviour("games");
    if (behaviour == Behaviour::Stall)
        return m_sandbox.never<SignInResult>();
    if (behaviour != Behaviour::Work || !m_isActive)
        return readyFuture(SignInResult{false, "the test service is not available"});

    // A remembered account is enough for either manner of signing in. Only a sign-in by hand
    // without one goes on to the sheet; a silent one fails at once and shows nothing.
    m_isSignedIn = !m_account.id().isEmpty();
    if (m_isSignedIn || manner == SignIn::Silent)
        return readyFuture(SignInResult{m_isSignedIn, m_isSignedIn ? "" : "sign-in required"});

    const SandboxSheet sheet = TestAccounts::sheet(
        "Oyun hizmetine giriş", "Bir deneme hesabı seç, sonra Sıralama düğmesine yeniden dokun.");
    return askForAnswer(m_screen, sheet, [this](const QString& choice) {
        if (choice == "cancel")
            return SignInResult{false, "cancelled"};
        m_account.set(choice);
        m_isSignedIn = true;
        return SignInResult{true};
    });
}

std::future<bool> SandboxGamesService::reportScore(qint64 score, const QString& leaderboardId)
{
    const Behaviour behaviour = m_sandbox.behaviour("games");
    if (behaviour == Behaviour::Stall)
        return m_sandbox.never<bool>();
    if (behaviour != Behaviour::Work || !m_isSignedIn)
        return readyFuture(false);
    // The path and the account are copied here, before the work leaves this thread, so the
    // background task touches no members and a later change of account cannot redirect the score.
    return inBackground([file = scoresFile(), leaderboardId, account = m_account.id(), score] {
        return keepBestScore(file, leaderboardId, account, score);
    });
}

void SandboxGamesService::showLeaderboard(const QString& leaderboardId)
{
    const QJsonObject board = readBoards(scoresFile()).value(leaderboardId).toObject();
    const auto scoreOf = [&](const QString& account) { return board[account].toInteger(); };
    QStringList accounts = board.keys();
    // The keys come in alphabetical order and the sort is stable, so equal scores stay in order of
    // account id. Scores a=50, b=80, c=50 give b, a, c, ranked 1, 2, 3: a tie does not share a
    // rank.
    std::ranges::stable_sort(accounts, std::greater(), scoreOf);

    QStringList rows;
    for (const QString& account : accounts) {
        rows.append(QString("%1. %2: %L3 puan")
                        .arg(rows.size() + 1)
                        .arg(TestAccounts::nameOf(account))
                        .arg(scoreOf(account)));
    }
    const QString text =
        rows.isEmpty() ? "Henüz puan yok. Bir bulmaca bitirince burada olacaksın." : rows.join('\n');
    m_screen.ask({"Sıralama", text, {{"close", "Kapat"}}}, [](const QString&) {});
}

QString SandboxGamesService::scoresFile() const
{
    return sandboxCloudFolder(m_sandbox).filePath("leaderboards.json");
}
