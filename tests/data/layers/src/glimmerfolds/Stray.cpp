// On no list.
