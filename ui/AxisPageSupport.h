#pragma once
// What the two design pages share: the window classes of their custom
// controls, and saving a definition to a ".axis" file the user chooses.

class CAxisXML;
class CWnd;

// Registers "CGridCtrl" and then "CVectorView" for the module when it has no
// class of that name yet; a failed registration throws the class library's
// resource exception.
void RegisterAxisPageClasses();

// The save dialog "保存轴网" in the project's file folder; on a chosen path
// (".axis" appended when its file name has no "."), the definition's text
// written as UTF-8.
void SaveAxisDefinitionAs(CAxisXML& definition, CWnd* owner);
