#include "entries.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace dictionary {
namespace {

using Senses = std::vector<Sense>;

// A common verb has up to fifty senses, and nobody scrolls that far.
constexpr qsizetype maxSenses = 12;

QString upperCased(const QString& text)
{
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    // Without ICU, QLocale falls back to English casing, so the dotted i is not left to it.
    return turkish.toUpper(QString(text).replace(u'i', u'İ'));
}

QString keyOf(const QString& spelling)
{
    return upperCased(spelling).replace(u'Â', u'A').replace(u'Î', u'İ').replace(u'Û', u'U');
}

// What has no vowel is an abbreviation.
bool isPlayable(const QString& key)
{
    static const QRegularExpression word("^(?=.*[AEIİOÖUÜ])[ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ]{2,7}$");
    return word.match(key).hasMatch();
}

// The WordNet writes every Turkish province and district in lower case, but defines them all alike.
bool isProperName(const QString& key, const Sense& sense, const Edits& edits)
{
    static const QRegularExpression place("iline bağlı ilçelerden|yer alan illerinden");
    return place.match(sense.definition).hasMatch() ||
           (!sense.spelling.isLower() && !edits.capitalisedWords.contains(key));
}

bool isChemicalSymbol(const QString& key, const Sense& sense)
{
    return key.size() == 2 && sense.definition.contains("atom ", Qt::CaseInsensitive);
}

// Some definitions are empty, some only repeat the word, and some are an editor's note about an id.
bool saysNothing(const QString& key, const Sense& sense)
{
    const QString text = sense.definition.trimmed();
    return text.isEmpty() || keyOf(text) == key || text.contains("TUR10");
}

bool isWanted(const QString& key, const Sense& sense, const Edits& edits)
{
    return !isProperName(key, sense, edits) && !isChemicalSymbol(key, sense) && !saysNothing(key, sense) &&
           !edits.droppedSenses.value(key).contains(sense.synset);
}

// A mistyped id would otherwise let a vulgar sense through unnoticed.
void checkIds(const QHash<QString, QStringList>& idsByWord, const QMap<QString, Senses>& words)
{
    for (const auto& [key, ids] : idsByWord.asKeyValueRange()) {
        for (const QString& id : ids) {
            if (std::ranges::count(words.value(key), id, &Sense::synset) == 0)
                throw std::runtime_error((key + " has no sense " + id).toStdString());
        }
    }
}

void bringToFront(Senses& senses, auto isChosen)
{
    if (const auto chosen = std::ranges::find_if(senses, isChosen); chosen != senses.end())
        std::rotate(senses.begin(), chosen, chosen + 1);
}

Senses inReadingOrder(Senses senses, const QStringList& firstIds)
{
    // kar and kâr share a key and each counts its senses from 1: the plain spelling leads.
    std::ranges::stable_sort(senses, {}, [](const Sense& sense) {
        return std::pair(keyOf(sense.spelling) != upperCased(sense.spelling), sense.number);
    });
    // "Dikme işi" (the act of sewing) only spells out the suffix, so any real definition goes before it.
    static const QRegularExpression bareAction(R"(^\S+ (işi|eylemi)( (veya|ya da) (biçimi|durumu))?$)");
    std::ranges::stable_partition(
        senses, [](const Sense& sense) { return !bareAction.match(sense.definition).hasMatch(); });
    // "Bu ağacın meyvesi" (this tree's fruit) makes no sense until the tree has been described.
    bringToFront(senses, [](const Sense& sense) { return !sense.definition.startsWith("Bu "); });
    for (auto id = firstIds.rbegin(); id != firstIds.rend(); ++id)
        bringToFront(senses, [&](const Sense& sense) { return sense.synset == *id; });
    return senses;
}

QString tidied(QString text, const Edits& edits)
{
    static const QList<std::pair<QRegularExpression, QString>> repairs = {
        {QRegularExpression("^([^\"\\x{94}]*)\\x{94}"), "\"\\1\""}, // a quotation that lost its opening mark
        {QRegularExpression("[`\\x{94}]"), "\""},
        {QRegularExpression(" +([,;])"), "\\1"},
        {QRegularExpression("([,;])(?=\\p{L})"), "\\1 "},
        {QRegularExpression("[,;: ]+$"), ""},
        {QRegularExpression("(?<![.?!])$"), "."},
    };
    text = text.simplified();
    for (const auto& [wrong, right] : edits.corrections)
        text.replace(wrong, right);
    for (const auto& [pattern, replacement] : repairs)
        text.replace(pattern, replacement);
    return upperCased(text.left(1)) + text.mid(1);
}

QString numbered(QStringList definitions)
{
    // The panel starts a new paragraph at any digit that follows an ordinary space.
    static const QRegularExpression spaceBeforeDigit(" (?=\\d)");
    for (qsizetype i = 0; i < definitions.size(); ++i)
        definitions[i].prepend(QString::number(i + 1) + ". ").replace(spaceBeforeDigit, "\u00a0");
    return definitions.join("<br> ");
}

QStringList definitionsOf(const QString& key, Senses senses, const Edits& edits)
{
    std::erase_if(senses, [&](const Sense& sense) { return !isWanted(key, sense, edits); });

    QStringList definitions = edits.ownSenses.value(key);
    for (const Sense& sense : inReadingOrder(std::move(senses), edits.firstSenses.value(key)))
        definitions << sense.definition;
    for (QString& definition : definitions)
        definition = tidied(definition, edits);
    definitions.removeDuplicates();
    return definitions.mid(0, maxSenses);
}

} // namespace

QMap<QString, QString> makeEntries(const std::vector<Sense>& wordNet, const Edits& edits)
{
    QMap<QString, Senses> words;
    for (const QString& key : edits.ownSenses.keys()) {
        if (!isPlayable(key))
            throw std::runtime_error((key + " is not a word of 2 to 7 Turkish capitals").toStdString());
        words.insert(key, {});
    }
    for (const Sense& sense : wordNet) {
        if (const QString key = keyOf(sense.spelling); isPlayable(key))
            words[key].push_back(sense);
    }
    checkIds(edits.droppedSenses, words);
    checkIds(edits.firstSenses, words);

    QMap<QString, QString> entries;
    for (const auto& [key, senses] : words.asKeyValueRange()) {
        if (edits.droppedWords.contains(key))
            continue;
        if (const QStringList definitions = definitionsOf(key, senses, edits); !definitions.isEmpty())
            entries.insert(key, numbered(definitions));
    }
    return entries;
}

} // namespace dictionary
