#pragma once

namespace Halvo::Users {

// How an operation on user files, their storage or a save dump failed. The message names the entry or the dump
// and says why, never with its content or a key.
enum class UserFileStatus {
    Ok,
    StorageFailed,  // the storage could not tell, read, write or delete an entry, or find its folder
    Refused,        // refused before the storage was asked: a name that is not a plain file name or not a file of
                    // the set, or no user files configuration to work on
    Undecipherable, // a stored text, a dump or a dump entry that its key does not decipher
    BadJson,        // the deciphered text is not JSON for the record, or not a dump
};

} // namespace Halvo::Users
