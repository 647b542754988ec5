// SPDX-License-Identifier: MIT
#include "modelScaleBox.h"

#include "keyboardFocus.h"
#include "sizeEntry.h"
#include "textBox.h"

#include <QCheckBox>
#include <QLabel>

namespace pelvaro {

void ModelScaleBox::joinModelScaleBox(QCheckBox* smallSubject)
{
    const QString name = plainCaption(fraScale->title());
    txtScale->setAccessibleName(name);
    txtScale->setAccessibleDescription(QStringLiteral("Scale as 1/N"));
    txtInvertScale->setAccessibleName(name);
    txtInvertScale->setAccessibleDescription(QStringLiteral("Scale as N/1"));
    fraScale->setFocusTarget([this] { return visibleScaleBox(); });
    QObject::connect(smallSubject, &QCheckBox::toggled, fraScale, [this](bool inverted) { showForm(inverted); });
    showForm(smallSubject->isChecked());
}

void ModelScaleBox::showForm(bool inverted)
{
    // The hidden box is always emptied, so a scale never carries over. The
    // other form shows first, so that a focus in the box moves into it.
    if (inverted) {
        lblOneTo->hide();
        lblToOne->show();
        txtInvertScale->show();
        hideMovingFocus(txtScale);
        txtScale->clear();
    } else {
        lblOneTo->show();
        txtScale->show();
        lblToOne->hide();
        hideMovingFocus(txtInvertScale);
        txtInvertScale->clear();
    }
}

calc::ScaleBox ModelScaleBox::scaleEntries() const
{
    return {txtScale->text().toStdString(), txtInvertScale->text().toStdString(), txtScale->isHidden()};
}

TextBox* ModelScaleBox::visibleScaleBox() const { return txtScale->isHidden() ? txtInvertScale : txtScale; }

} // namespace pelvaro
