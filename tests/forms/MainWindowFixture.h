#pragma once
// The main window on a temporary folder of named files, with the scripted boxes. The files are
// made before the window is first shown, since the file list reads its folder then; after that
// the test acts only as the user does, through the components' user entry points.

#include <string>
#include <vector>

#include "TestSupport.h"
#include "forms/quorv1.h"

using Names = std::vector<std::string>;

// What the move of a file that already exists reports, and how the box goes on.
inline const std::string alreadyExistsText =
    "Cannot create a file when that file already exists.\r\n";

inline std::string FailedRenameText(const std::string& systemText, const std::string& from,
                                    const std::string& to)
{
    return systemText + "File: " + from + " -> " + to;
}

class MainWindowFixture : public AppFixture {
protected:
    ~MainWindowFixture() override { Form1 = nullptr; }

    // Makes the files, each holding its own name so a moved file can be told from a new one,
    // then the main window as the program's start makes it (layout, then OnCreate).
    void Create(const Names& files)
    {
        for (const std::string& f : files)
            dir.AddFile(f, f);
        app.CreateForm(Form1);
        form = Form1;
        // Counts the list's change events on their way to the load.
        TNotifyEvent load = form->FileListBox1->OnChange;
        form->FileListBox1->OnChange = [this, load](TObject* sender) {
            ++changes;
            load(sender);
        };
    }
    // The message loop's start: the window is shown and its file controls read the folder.
    void Show() { app.Run(); }
    void Open(const Names& files)
    {
        Create(files);
        Show();
    }

    TFileListBox& List() const { return *form->FileListBox1; }
    Names Entries() const { return form->FileListBox1->Items(); }
    Names OnDisk() const { return dir.Names(); }
    std::vector<int> SelectedEntries() const
    {
        std::vector<int> out;
        for (int i = 0; i < List().Count(); ++i)
            if (List().Selected(i))
                out.push_back(i);
        return out;
    }
    int IndexOf(const std::string& entry) const
    {
        for (int i = 0; i < List().Count(); ++i)
            if (Entries()[std::size_t(i)] == entry)
                return i;
        ADD_FAILURE() << "no entry " << entry;
        return -1;
    }

    // A mouse click on an entry of the file list.
    void Click(int entry) { List().userSelect(entry); }
    void Click(const std::string& entry) { Click(IndexOf(entry)); }
    // A click into a field or onto a control that takes the focus.
    void Focus(TWinControl* control) { form->userFocus(control); }
    // The user clicks into the field, selects all of its text, deletes it and types text.
    void Retype(TEdit* field, const std::string& text)
    {
        Focus(field);
        field->userSetSelection(0, int(field->Text().size()));
        field->userKey('\b');
        field->userType(text);
    }
    // A paste over the whole text of the field, in one change.
    void Paste(TEdit* field, const std::string& text)
    {
        Focus(field);
        field->userEdit(text, int(text.size()), 0);
    }
    void Tab() { form->userTab(); }
    // The Enter key, which goes to the control that has the focus.
    void PressEnter()
    {
        TWinControl* focused = form->ActiveControl();
        ASSERT_NE(focused, nullptr) << "Enter with no control focused";
        focused->userKey('\r');
    }
    TWinControl* Focused() const { return form->ActiveControl(); }

    // The fields' texts and the stored parts, for a look at the whole at once.
    std::vector<std::string> Fields() const
    {
        return {form->FileNameEdit->Text(), form->FileExtEdit->Text()};
    }
    std::vector<std::string> Stored() const { return {form->OriFileName(), form->OriFileExt()}; }

    TempFolder dir;
    TForm1* form = nullptr;
    int changes = 0; // change events of the file list
};
