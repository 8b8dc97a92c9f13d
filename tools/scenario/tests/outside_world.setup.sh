# Four small files, one in a sub-folder.
cd "$1"
mkdir sub
echo alpha >alpha.txt
echo "old beta" >beta.txt
echo gamma >gamma.txt
echo delta >sub/delta.txt
