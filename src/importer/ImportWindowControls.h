#pragma once

#include "widgets/IndexedControl.h"
#include "widgets/TextField.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace brevicor {

// An edit field of one of the importer's control arrays. What is pasted
// into it passes the same filter as the keys typed into it. A plain field:
// Edit > Select All stays disabled while it has the focus.
class ImportField : public TextField
{
    Q_OBJECT

public:
    using PasteFilter = std::function<QString(const QString &)>;

    ImportField(int index, QWidget *parent);

    int index() const { return m_index; }
    void setPasteFilter(PasteFilter filter) { m_pasteFilter = std::move(filter); }

protected:
    void insertFromMimeData(const QMimeData *source) override;

private:
    const int m_index;
    PasteFilter m_pasteFilter;
};

// Control arrays of the importer window, each member knowing its index.
class ImportPTStatic : public IndexedControl<QLabel>
{
public:
    using IndexedControl::IndexedControl;
};

class ImportPTEdit : public ImportField
{
    Q_OBJECT
public:
    using ImportField::ImportField;
};

class ImportPTButton : public IndexedControl<QPushButton>
{
public:
    using IndexedControl::IndexedControl;
};

class ImportDRGroup : public IndexedControl<QGroupBox>
{
public:
    using IndexedControl::IndexedControl;
};

class ImportDRStatic : public IndexedControl<QLabel>
{
public:
    using IndexedControl::IndexedControl;
};

class ImportDREdit : public ImportField
{
    Q_OBJECT
public:
    using ImportField::ImportField;
};

class ImportDRMoreInfo : public IndexedControl<QCheckBox>
{
public:
    using IndexedControl::IndexedControl;
};

class ImportDRHeader : public IndexedControl<QRadioButton>
{
public:
    using IndexedControl::IndexedControl;
};

class ImportDRQuick : public IndexedControl<QRadioButton>
{
public:
    using IndexedControl::IndexedControl;
};

class ImportDRButton : public IndexedControl<QPushButton>
{
public:
    using IndexedControl::IndexedControl;
};

} // namespace brevicor
