#pragma once
// Notifications of the document manager; every one does nothing unless
// overridden.

#include "arx/doc/AcAp.h"

class AcApDocument;

class AcApDocManagerReactor {
public:
    virtual ~AcApDocManagerReactor() = default;

    virtual void documentCreated(AcApDocument* doc) { (void)doc; }
    virtual void documentToBeDestroyed(AcApDocument* doc) { (void)doc; }
    virtual void documentDestroyed(const wchar_t* fileName) { (void)fileName; }
    virtual void documentBecameCurrent(AcApDocument* doc) { (void)doc; }
    virtual void documentActivated(AcApDocument* doc) { (void)doc; }
    virtual void documentLockModeChanged(AcApDocument* doc, AcAp::DocLockMode myPreviousMode,
                                         AcAp::DocLockMode myCurrentMode, AcAp::DocLockMode currentMode,
                                         const wchar_t* globalCommandName)
    {
        (void)doc, (void)myPreviousMode, (void)myCurrentMode, (void)currentMode, (void)globalCommandName;
    }
};
