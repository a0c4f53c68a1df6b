#pragma once

#include <QString>
#include <QTemporaryDir>

namespace brevicor::test {

// A throw-away "beside the application" folder and preferences folder, both
// installed in the shared state's Paths for the running test.
class TempAppFolder
{
public:
    enum class Data { DefaultCopy, Missing };

    explicit TempAppFolder(Data data = Data::DefaultCopy);

    QString appDir() const;
    QString prefsDir() const;
    QString dataDir() const; // "Data Files" beside the application
    // A path inside the temporary root, for files a test makes itself.
    QString path(const QString &relative) const;

    bool isValid() const { return m_root.isValid(); }

private:
    QTemporaryDir m_root;
};

// Copies a folder tree; false when anything could not be copied.
bool copyTree(const QString &from, const QString &to);

// A fixture file from tests/data.
QString fixture(const QString &relative);

} // namespace brevicor::test
