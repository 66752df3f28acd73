#include "SpellingEngine.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell/hunspell.hxx>

#include <memory>

namespace pastimo {

namespace {

QStringList testFolders;

// Hunspell on the dictionary files, in the dictionary's own code page. The dictionary is read
// when the first word is checked: reading it takes long and holds megabytes, and a window with
// a spelling check is often opened without checking a word.
class HunspellEngine : public SpellingEngine
{
public:
    HunspellEngine(const QString &aff, const QString &dic)
        : m_aff(QFile::encodeName(aff))
        , m_dic(QFile::encodeName(dic))
    {
    }
    bool isAvailable() const override { return true; }
    bool isCorrect(const QString &word) override { return hunspell().spell(encode(word)); }
    QStringList suggestions(const QString &word) override
    {
        QStringList list;
        for (const std::string &s : hunspell().suggest(encode(word)))
            list << m_decoder.decode(QByteArray::fromStdString(s));
        return list;
    }
    void addWord(const QString &word) override { hunspell().add(encode(word)); }

private:
    Hunspell &hunspell()
    {
        if (!m_hunspell) {
            m_hunspell = std::make_unique<Hunspell>(m_aff.constData(), m_dic.constData());
            const QByteArray encoding = QByteArray::fromStdString(m_hunspell->get_dict_encoding());
            m_encoder = QStringEncoder(encoding.isEmpty() ? "UTF-8" : encoding.constData());
            m_decoder = QStringDecoder(encoding.isEmpty() ? "UTF-8" : encoding.constData());
            if (!m_encoder.isValid())
                m_encoder = QStringEncoder(QStringEncoder::Latin1);
            if (!m_decoder.isValid())
                m_decoder = QStringDecoder(QStringDecoder::Latin1);
        }
        return *m_hunspell;
    }
    std::string encode(const QString &word)
    {
        hunspell(); // the encoder is the dictionary's
        const QByteArray bytes = m_encoder.encode(word);
        return std::string(bytes.constData(), size_t(bytes.size()));
    }
    QByteArray m_aff;
    QByteArray m_dic;
    std::unique_ptr<Hunspell> m_hunspell;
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

void SystemDictionary::setFolders(const QStringList &folders)
{
    testFolders = folders;
}

} // namespace pastimo
