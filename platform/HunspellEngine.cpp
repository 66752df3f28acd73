#include "SpellingEngine.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell/hunspell.hxx>

namespace pastimo {

namespace {

QStringList testFolders;

// Hunspell on the dictionary files, in the dictionary's own code page.
class HunspellEngine : public SpellingEngine
{
public:
    HunspellEngine(const QString &aff, const QString &dic)
        : m_hunspell(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData())
    {
        const QByteArray encoding = QByteArray::fromStdString(m_hunspell.get_dict_encoding());
        m_encoder = QStringEncoder(encoding.isEmpty() ? "UTF-8" : encoding.constData());
        m_decoder = QStringDecoder(encoding.isEmpty() ? "UTF-8" : encoding.constData());
        if (!m_encoder.isValid())
            m_encoder = QStringEncoder(QStringEncoder::Latin1);
        if (!m_decoder.isValid())
            m_decoder = QStringDecoder(QStringDecoder::Latin1);
    }
    bool isAvailable() const override { return true; }
    bool isCorrect(const QString &word) override { return m_hunspell.spell(encode(word)); }
    QStringList suggestions(const QString &word) override
    {
        QStringList list;
        for (const std::string &s : m_hunspell.suggest(encode(word)))
            list << m_decoder.decode(QByteArray::fromStdString(s));
        return list;
    }
    void addWord(const QString &word) override { m_hunspell.add(encode(word)); }

private:
    std::string encode(const QString &word)
    {
        const QByteArray bytes = m_encoder.encode(word);
        return std::string(bytes.constData(), size_t(bytes.size()));
    }
    Hunspell m_hunspell;
    QStringEncoder m_encoder;
    QStringDecoder m_decoder;
};

// Without a dictionary nothing can be checked; the spelling check tells the user so.
class NoDictionary : public SpellingEngine
{
public:
    bool isAvailable() const override { return false; }
    bool isCorrect(const QString &) override { return true; }
    QStringList suggestions(const QString &) override { return {}; }
    void addWord(const QString &) override { }
};

} // namespace

std::unique_ptr<SpellingEngine> systemSpellingEngine()
{
    for (const QString &folder : dictionaryFolders()) {
        const QString aff = folder + QStringLiteral("/en_US.aff");
        const QString dic = folder + QStringLiteral("/en_US.dic");
        if (QFileInfo(aff).isReadable() && QFileInfo(dic).isReadable())
            return std::make_unique<HunspellEngine>(aff, dic);
    }
    return std::make_unique<NoDictionary>();
}

QStringList dictionaryFolders()
{
    if (!testFolders.isEmpty())
        return testFolders;
    QStringList folders { QStringLiteral(PASTIMO_DICTIONARY_DIR),
        QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell/dicts") };
    folders.removeDuplicates();
    return folders;
}

void setDictionaryFolders(const QStringList &folders)
{
    testFolders = folders;
}

} // namespace pastimo
