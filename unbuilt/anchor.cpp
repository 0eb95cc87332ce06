// Lets a library be linked before its folder has a source of its own.
