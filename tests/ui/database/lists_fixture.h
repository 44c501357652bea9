// The main window started on a database, active, with the theme list focused: the lists as a
// user meets them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "support/model/db_builder.h"
#include "support/ui/form_tl_fixture.h"
#include "ui/shell/form_tl.h"

namespace tamarel::testing {

class ListsFixture : public FormTLFixture {
  protected:
    std::unique_ptr<TFormTL> form;
    ThemeList* themes = nullptr;
    CardList* cards = nullptr;

    void Open(const std::string& fileBytes) {
        folder.Write("DBEngl.tl", fileBytes);
        form = Start();
        themes = form->DBGrid1;
        cards = form->DBGrid2;
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ASSERT_EQ(QApplication::focusWidget(), themes);
    }
    void Open(const Db& db) { Open(db.fileBytes()); }

    static void Key(QWidget* list, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(list, key, modifiers);
    }
    // A character typed on the keyboard, in either layout: a letter without a Qt key of its
    // own comes with its Unicode value as the key, as the X11 keyboard gives it.
    static void Type(QWidget* list, const QString& text) {
        const auto key = static_cast<Qt::Key>(text.at(0).toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, list, key, text, Qt::NoModifier);
    }
    static void Click(ListGrid* list, int row, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(list->viewport(), button, modifiers, RowCentre(list, row));
    }
    static QPoint RowCentre(ListGrid* list, int row) {
        return list->visualRect(list->model()->index(row, 0)).center();
    }
    static QString Shown(ListGrid* list, int row) {
        return list->model()->index(row, 0).data().toString();
    }
    // The list as it is on the screen.
    static QImage Look(ListGrid* list) {
        QApplication::processEvents();
        return list->viewport()->grab().toImage();
    }
    QString WordLabel() const {
        return FromBytes(form->LabelTopWord->Text(), form->LabelTopWord->Settings().charset);
    }
};

}  // namespace tamarel::testing
