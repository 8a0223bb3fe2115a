// The "Group" page: renames the selected entries to a numbered series.

#include "forms/quorv1.h"

void TForm1::layoutGroup()
{
    Button2 = new TButton(Group);
    Button2->Name = "Button2";
    Button2->SetBounds(99, 162, 35, 27);
    Button2->SetCaption("&All");
    Button2->SetTabOrder(13);
    Button2->OnClick = handler(this, &TForm1::ClickSelAll);

    Button3 = new TButton(Group);
    Button3->Name = "Button3";
    Button3->SetBounds(99, 196, 35, 27);
    Button3->SetCaption("&None");
    Button3->SetTabOrder(12);
    Button3->OnClick = handler(this, &TForm1::ClickSelNone);

    CheckBox1 = new TCheckBox(Group);
    CheckBox1->Name = "CheckBox1";
    CheckBox1->SetBounds(11, 253, 118, 18);
    CheckBox1->SetCaption("One by One Select");
    CheckBox1->SetTabOrder(0);
    CheckBox1->OnClick = handler(this, &TForm1::CheckBox1Click);
}

void TForm1::btnGroupRenameClick(TObject*) {}
void TForm1::cbChgGroupFnClick(TObject*) {}
void TForm1::cbKeepOriNameClick(TObject*) {}
void TForm1::cbLeading0Click(TObject*) {}
void TForm1::cbChgGroupExtClick(TObject*) {}
