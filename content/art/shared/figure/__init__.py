"""The jointed figure behind everybody in the game; docs/figures.md is the guide."""
