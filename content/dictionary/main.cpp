/*
 * Turns a WordNet file and a folder of edits into the dictionary's JSON file, an object whose
 * "items" list holds a key and a value for each word, in key order. Reading, building and writing
 * run in one expression, and a std::runtime_error from any of them ends the program with status 1;
 * a wrong number of arguments gives 2.
 */
#include "entries.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <iostream>
#include <stdexcept>

namespace {

void writeJson(const QMap<QString, QString>& entries, const QString& path)
{
    QJsonArray items;
    for (const auto& [key, value] : entries.asKeyValueRange())
        items.append(QJsonObject{{"key", key}, {"value", value}});
    const QByteArray json = QJsonDocument(QJsonObject{{"items", items}}).toJson(QJsonDocument::Compact);

    // Writes to a temporary file that replaces the target only on commit(), so a failure leaves
    // the old dictionary whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit())
        throw std::runtime_error((path + ": " + file.errorString()).toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::cerr << "usage: make-dictionary WORDNET.xml EDITS_FOLDER OUTPUT.json\n";
        return 2;
    }

    try {
        using namespace dictionary;
        writeJson(makeEntries(readWordNet(arguments[1]), readEdits(arguments[2])), arguments[3]);
    } catch (const std::runtime_error& error) {
        std::cerr << "make-dictionary: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
