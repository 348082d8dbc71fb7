#include "TestPrinters.h"

#include <ostream>

namespace {

// No default case: the compiler names a status added without a name here.
const char* statusName(Acad::ErrorStatus status)
{
#define NAME(e)   \
    case Acad::e: \
        return #e;
    switch (status) {
        NAME(eOk)
        NAME(eNotImplementedYet)
        NAME(eNotApplicable)
        NAME(eInvalidInput)
        NAME(eAmbiguousInput)
        NAME(eAmbiguousOutput)
        NAME(eOutOfMemory)
        NAME(eBufferTooSmall)
        NAME(eInvalidOpenState)
        NAME(eHandleExists)
        NAME(eNullHandle)
        NAME(eBrokenHandle)
        NAME(eUnknownHandle)
        NAME(eHandleInUse)
        NAME(eNullObjectPointer)
        NAME(eNullObjectId)
        NAME(eNullBlockName)
        NAME(eContainerNotEmpty)
        NAME(eNullEntityPointer)
        NAME(eIllegalEntityType)
        NAME(eKeyNotFound)
        NAME(eDuplicateKey)
        NAME(eInvalidIndex)
        NAME(eDuplicateIndex)
        NAME(eAlreadyInDb)
        NAME(eDeletedEntry)
        NAME(eNegativeValueNotAllowed)
        NAME(eInvalidExtents)
        NAME(eInvalidAdsName)
        NAME(eInvalidSymbolTableName)
        NAME(eInvalidKey)
        NAME(eWrongObjectType)
        NAME(eWrongDatabase)
        NAME(eObjectToBeDeleted)
        NAME(eInvalidDwgVersion)
        NAME(eAnonymousEntry)
        NAME(eIllegalReplacement)
        NAME(eEndOfObject)
        NAME(eEndOfFile)
        NAME(eIsReading)
        NAME(eIsWriting)
        NAME(eNotOpenForRead)
        NAME(eNotOpenForWrite)
        NAME(eNotThatKindOfClass)
        NAME(eInvalidBlockName)
        NAME(eMissingDxfField)
        NAME(eDuplicateDxfField)
        NAME(eInvalidDxfCode)
        NAME(eInvalidResBuf)
        NAME(eBadDxfSequence)
        NAME(eFilerError)
        NAME(eWasErased)
        NAME(ePermanentlyErased)
        NAME(eWasOpenForRead)
        NAME(eWasOpenForWrite)
        NAME(eWasOpenForUndo)
        NAME(eWasNotifying)
        NAME(eWasOpenForNotify)
        NAME(eOnLockedLayer)
        NAME(eMustOpenThruOwner)
        NAME(eSubentitiesStillOpen)
        NAME(eAtMaxReaders)
        NAME(eNotAnEntity)
        NAME(eHadMultipleReaders)
        NAME(eDuplicateRecordName)
        NAME(eSelfReference)
        NAME(eCannotBeErasedByCaller)
        NAME(eRegappIdNotFound)
        NAME(eBadLayerName)
        NAME(eBadColorIndex)
        NAME(eBadLinetypeName)
        NAME(eBadColor)
        NAME(eMakeMeProxy)
    }
#undef NAME
    return nullptr;
}

} // namespace

namespace Acad {

std::ostream& operator<<(std::ostream& os, ErrorStatus status)
{
    if (const char* name = statusName(status))
        return os << name;
    return os << "ErrorStatus(" << static_cast<int>(status) << ")";
}

void PrintTo(ErrorStatus status, std::ostream* os) { *os << status; }

} // namespace Acad

std::ostream& operator<<(std::ostream& os, const CString& text) { return os << '"' << text.ToUtf8() << '"'; }

void PrintTo(const CString& text, std::ostream* os) { *os << text; }
