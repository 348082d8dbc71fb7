#pragma once
// Every accessor a caller may ask of a loaded grid definition, and the
// save-reload-save property: a definition saved and loaded again saves the
// same text.

class CAxisXML_Arc;
class CAxisXML_Line;

void AskEverything(CAxisXML_Line& grid);
void AskEverything(CAxisXML_Arc& grid);
// Aborts when the definition's second save differs from its first.
void CheckSavesStably(CAxisXML_Line& grid);
void CheckSavesStably(CAxisXML_Arc& grid);
