#ifndef TESTS_DATABASE_WRITEREASONS_H
#define TESTS_DATABASE_WRITEREASONS_H

// What the user reads about a main database that cannot take a change.
namespace writereasons
{

const char *const damaged = "The database file is damaged. Restore it from a backup.";
const char *const readOnly
    = "The database file cannot be written. Check that the file \"KrtDb.db\" in the data "
      "folder and its folder may be written, and try again.";
const char *const locked
    = "Another program is using the database. Close that program and try again.";

} // namespace writereasons

#endif
