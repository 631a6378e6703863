// Placeholder translation unit while no artwork is committed.
