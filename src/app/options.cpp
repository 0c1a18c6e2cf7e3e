/*
 * Turns the arguments into an `Options`, or throws a `StartupError` that points to the help. It
 * prints nothing and does not exit: help and version text go back in `answer` for the caller to
 * print. Errors are checked first, so a wrong argument beside `--help` is still an error.
 */
#include "app/options.h"

#include "platform/startup_error.h"

#include <QCommandLineParser>
#include <QStandardPaths>

Options Options::parse(const QStringList& arguments)
{
    // This path contains the application name, so that has to be set before parsing.
    const QString usualFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QCommandLineOption dataFolder("data-dir", "Keep progress in DIR (default: " + usualFolder + ").",
                                        "DIR", usualFolder);
    const QCommandLineOption settings("settings", "Lay the settings in FILE over the built-in ones.", "FILE");
    const QCommandLineOption tools("tools", "Open the level authoring tools instead of the game.");
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption version({"v", "version"}, "Show the version.");

    QCommandLineParser parser;
    parser.setApplicationDescription("Duveru Tirvalo, a Turkish word game.");
    parser.addOptions({dataFolder, settings, tools, help, version});
    // `parse` reports failure by its result, whereas `process` would print and end the program
    // itself.
    if (!parser.parse(arguments))
        throw StartupError(parser.errorText() + " Try --help.");
    if (!parser.positionalArguments().isEmpty())
        throw StartupError(
            QString("Unexpected argument '%1'. Try --help.").arg(parser.positionalArguments().first()));
    for (const QCommandLineOption& option : {dataFolder, settings}) {
        // `--settings=` sets the option with an empty value, which the parser accepts. An option
        // that was not given passes: the data folder then has its default and the settings file
        // stays empty.
        if (parser.isSet(option) && parser.value(option).isEmpty())
            throw StartupError(
                QString("Missing value after '--%1'. Try --help.").arg(option.names().first()));
    }

    Options options;
    options.dataFolder = parser.value(dataFolder);
    options.settingsFile = parser.value(settings);
    options.opensTools = parser.isSet(tools);
    // Help wins when both are asked for.
    if (parser.isSet(help))
        options.answer = parser.helpText();
    else if (parser.isSet(version))
        options.answer =
            QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() + '\n';
    return options;
}
