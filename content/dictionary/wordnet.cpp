/*
 * Streams through the WordNet's XML and flattens it: each synset becomes one Sense for each of its
 * literals, all with the same id and definition. Each reader consumes its element up to the end
 * tag, so the loop above it carries on with the next sibling. Errors in the XML stop the loops and
 * are thrown once, at the end, with the line number.
 */
#include "wordnet.h"

#include <QFile>
#include <QXmlStreamReader>

#include <stdexcept>

namespace dictionary {
namespace {

// <LITERAL>kitap<SENSE>1</SENSE>...</LITERAL>
Sense readLiteral(QXmlStreamReader& xml)
{
    Sense sense;
    // The nested calls consume their own end tags, so the first one seen here is the literal's.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
        if (xml.isCharacters())
            sense.spelling += xml.text();
        else if (xml.isStartElement() && xml.name() == u"SENSE")
            sense.number = xml.readElementText().toInt();
        else if (xml.isStartElement())
            xml.skipCurrentElement();
    }
    return sense;
}

void readSynset(QXmlStreamReader& xml, std::vector<Sense>& senses)
{
    QString id;
    QString definition;
    // Held back until the element ends, since the id or the definition may come after the
    // synonyms.
    std::vector<Sense> synonyms;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"ID") {
            id = xml.readElementText();
        } else if (xml.name() == u"DEF") {
            definition = xml.readElementText();
        } else if (xml.name() == u"SYNONYM") {
            while (xml.readNextStartElement())
                synonyms.push_back(readLiteral(xml));
        } else {
            xml.skipCurrentElement();
        }
    }
    for (const Sense& synonym : synonyms)
        senses.push_back({synonym.spelling, synonym.number, id, definition});
}

} // namespace

std::vector<Sense> readWordNet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error((path + ": " + file.errorString()).toStdString());

    QXmlStreamReader xml(&file);
    std::vector<Sense> senses;
    if (xml.readNextStartElement() && xml.name() == u"SYNSETS") {
        while (xml.readNextStartElement())
            readSynset(xml, senses);
    }
    // Another root element or an empty list is well-formed XML, so the error has to be raised by
    // hand.
    if (!xml.hasError() && senses.empty())
        xml.raiseError("This is not a WordNet.");
    if (xml.hasError()) {
        throw std::runtime_error(QString("%1:%2: %3")
                                     .arg(path, QString::number(xml.lineNumber()), xml.errorString())
                                     .toStdString());
    }
    return senses;
}

} // namespace dictionary
