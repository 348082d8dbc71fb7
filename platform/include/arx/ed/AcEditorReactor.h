#pragma once
// Notifications of the host's editor about the commands it runs; every one
// does nothing unless overridden.

#include "arx/AdsTypes.h"

class AcEditorReactor {
public:
    virtual ~AcEditorReactor() = default;

    virtual void commandWillStart(const ACHAR* cmdStr) { (void)cmdStr; }
    virtual void commandEnded(const ACHAR* cmdStr) { (void)cmdStr; }
    virtual void commandCancelled(const ACHAR* cmdStr) { (void)cmdStr; }
    virtual void commandFailed(const ACHAR* cmdStr) { (void)cmdStr; }
};
