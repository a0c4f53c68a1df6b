// The Dice Roller page's options: what the rolls read of the controls, the
// options that follow each other, the quick-roll kind, the hit locations
// and a preset written into the controls.

#include "dice/DiceRollerPage.h"

#include "dice/DiceField.h"
#include "dice/DicePreset.h"
#include "dice/DiceRollerPageControls.h"
#include "dice/HitLocation.h"
#include "widgets/PageBuilding.h"

#include <QComboBox>

namespace brevicor {

namespace {

// Output option check boxes.
constexpr int StunTotal = 0;
constexpr int Body = 1;
constexpr int Each = 2;
constexpr int Labels = 3;
constexpr int Header = 4;
constexpr int Sort = 5;

// The STUN multiplier line counts for killing damage only, "Body" for
// normal damage only.
void enableForKilling(DiceRollerPageControls &c, bool killing)
{
    c.DiceControlHeader[3]->setEnabled(killing);
    c.DiceControlHeader[13]->setEnabled(killing);
    c.DiceStatic[DiceField::StunModifier]->setEnabled(killing);
    c.DiceOutput[Body]->setEnabled(!killing);
}

void enableDirections(DiceRollerPageControls &c, bool each)
{
    c.EachGroupBox->setEnabled(each);
    for (auto *direction : c.DiceEachDirection)
        direction->setEnabled(each);
}

// The chosen size stays chosen while the group is off.
void enableHeaderSizes(DiceRollerPageControls &c, bool header)
{
    c.HeaderGroupBox->setEnabled(header);
    for (auto *size : c.DiceHeader)
        size->setEnabled(header);
}

template <class Radio> void choose(const std::array<Radio *, 2> &radios, bool second)
{
    radios[second ? 1 : 0]->setChecked(true);
}

} // namespace

DamageRollSettings DiceRollerPage::rollSettings() const
{
    const DiceRollerPageControls &c = m_controls;
    DamageRollSettings s;
    s.dice = c.DiceStatic[DiceField::Dice]->text();
    s.rolls = c.DiceStatic[DiceField::Rolls]->text();
    s.adds = c.DiceStatic[DiceField::Adds]->text();
    s.stunModifier = c.DiceStatic[DiceField::StunModifier]->text();
    s.halfDie = c.HalfDieCheckBox->isChecked();
    s.killing = c.KillingCheckBox->isChecked();
    s.stunTotal = c.DiceOutput[StunTotal]->isChecked();
    s.body = c.DiceOutput[Body]->isChecked();
    s.each = c.DiceOutput[Each]->isChecked();
    s.labels = c.DiceOutput[Labels]->isChecked();
    s.header = c.DiceOutput[Header]->isChecked();
    s.sort = c.DiceOutput[Sort]->isChecked();
    s.direction = c.DiceEachDirection[1]->isChecked() ? EachDirection::DiceOnly : EachDirection::Explosion;
    s.headerSize = c.DiceHeader[1]->isChecked() ? HeaderSize::Small : HeaderSize::Large;
    s.hitLocations = m_hitLocations && *m_hitLocations;
    s.hitLocationIndex = c.DiceHitPopup->currentIndex();
    s.settingsBlock = !m_settingsBlock || *m_settingsBlock;
    return s;
}

QuickRollSettings DiceRollerPage::quickRollSettings() const
{
    // The label above the value is the page's record of the kind.
    return {brevicor::QuickRoll::kindFromLabel(m_controls.DiceControlHeader[8]->text()),
            m_controls.DiceStatic[DiceField::QuickRollValue]->text()};
}

bool DiceRollerPage::loadPreset(const QStringList &cells)
{
    DamageRollSettings damage = rollSettings();
    QuickRollSettings quick = quickRollSettings();
    if (!DicePreset::load(cells, damage, quick))
        return false;
    // A value still being typed would otherwise come back over the preset's.
    commitNumberFields();
    writeSettings(damage, quick);
    return true;
}

// The change handlers would run their rules for each control in turn, and
// those rules check "Body" where the preset may have it off; so they wait,
// and the states that follow from the loaded values are set once at the end.
void DiceRollerPage::writeSettings(const DamageRollSettings &damage, const QuickRollSettings &quick)
{
    DiceRollerPageControls &c = m_controls;
    m_loadingPreset = true;
    c.DiceStatic[DiceField::Dice]->setText(damage.dice);
    c.DiceStatic[DiceField::Rolls]->setText(damage.rolls);
    c.DiceStatic[DiceField::Adds]->setText(damage.adds);
    c.DiceStatic[DiceField::StunModifier]->setText(damage.stunModifier);
    c.HalfDieCheckBox->setChecked(damage.halfDie);
    c.KillingCheckBox->setChecked(damage.killing);
    c.DiceOutput[StunTotal]->setChecked(damage.stunTotal);
    c.DiceOutput[Body]->setChecked(damage.body);
    c.DiceOutput[Each]->setChecked(damage.each);
    c.DiceOutput[Labels]->setChecked(damage.labels);
    c.DiceOutput[Header]->setChecked(damage.header);
    choose(c.DiceEachDirection, damage.direction == EachDirection::DiceOnly);
    choose(c.DiceHeader, damage.headerSize == HeaderSize::Small);
    choose(c.DiceQuickRollRadio, quick.kind == QuickRollKind::Skill);
    c.DiceStatic[DiceField::QuickRollValue]->setText(quick.value);
    m_loadingPreset = false;
    applyEnabledStates();
    showQuickRollKind();
}

// What the options' rules leave enabled, for the values the controls hold.
void DiceRollerPage::applyEnabledStates()
{
    DiceRollerPageControls &c = m_controls;
    const bool each = c.DiceOutput[Each]->isChecked();
    enableForKilling(c, c.KillingCheckBox->isChecked());
    enableDirections(c, each);
    c.DiceOutput[Sort]->setEnabled(each && c.DiceEachDirection[1]->isChecked());
    enableHeaderSizes(c, c.DiceOutput[Header]->isChecked());
}

void DiceRollerPage::showQuickRollKind()
{
    QLabel *label = m_controls.DiceControlHeader[8];
    const bool skill = m_controls.DiceQuickRollRadio[1]->isChecked();
    label->setText(brevicor::QuickRoll::labelFor(skill ? QuickRollKind::Skill : QuickRollKind::Combat));
    pagebuild::fitText(label);
}

// "Body" counts for normal damage only: killing damage's BODY is its total.
void DiceRollerPage::applyBodyRule()
{
    MainDiceOutput *body = m_controls.DiceOutput[Body];
    if (m_controls.KillingCheckBox->isChecked()) {
        body->setEnabled(false);
        body->setChecked(true);
    } else {
        body->setEnabled(true);
    }
}

// "Sort" orders the plain dice rows, so it counts only for "Dice Only".
void DiceRollerPage::applySortRule()
{
    const bool diceRows = m_controls.EachGroupBox->isEnabled() && m_controls.DiceEachDirection[1]->isChecked();
    m_controls.DiceOutput[Sort]->setEnabled(diceRows);
    if (!diceRows)
        applyBodyRule();
}

void DiceRollerPage::KillingCheckBox_Action()
{
    if (m_loadingPreset)
        return;
    enableForKilling(m_controls, m_controls.KillingCheckBox->isChecked());
    m_controls.DiceOutput[Body]->setChecked(true);
}

void DiceRollerPage::DiceOutput_Action(int index)
{
    if (m_loadingPreset)
        return;
    DiceRollerPageControls &c = m_controls;
    if (index == Each) {
        enableDirections(c, c.DiceOutput[Each]->isChecked());
        applySortRule();
    } else if (index == Header) {
        enableHeaderSizes(c, c.DiceOutput[Header]->isChecked());
    }
}

void DiceRollerPage::DiceEachDirection_Action(int)
{
    if (!m_loadingPreset)
        applySortRule();
}

void DiceRollerPage::DiceQuickRollRadio_Action(int)
{
    if (!m_loadingPreset)
        showQuickRollKind();
}

void DiceRollerPage::DiceHitPopup_Change()
{
    QComboBox *popup = m_controls.DiceHitPopup;
    if (HitLocation::isGroupTitle(popup->currentText()))
        popup->setCurrentIndex(HitLocation::RandomRow);
}

void DiceRollerPage::setHitLocationControlsEnabled(bool enabled)
{
    m_controls.DiceControlHeader[4]->setEnabled(enabled);
    m_controls.DiceHitPopup->setEnabled(enabled);
}

} // namespace brevicor
