// Lets a module exist before it has sources.
